#pragma once
// SIGTERM and SIGINT end the game the orderly way: the handler only notes
// the request, and the main loop's next pass runs the shutdown sequence, so
// the engine programs are closed and the log is finished.

void InstallStopSignals();
bool StopRequested();
// For tests: as if a stop signal had arrived (true) or clears it (false).
void SetStopRequested(bool requested);
