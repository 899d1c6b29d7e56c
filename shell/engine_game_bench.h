#pragma once
// The frame-gap benchmark of a game against engine programs: the whole game
// in a 1280x720 window with the frame cap off, both sides played by the
// computer (White Ostrel, Black Kelvar, each at its default depth), the game
// speed at its fastest, until `moves` moves of each side have been played or
// the game has ended. The time between the ends of two frames is measured
// for every frame, and the time the game spends in its engine links during
// it (their calls timed one by one): talking to the engine programs must
// never hold a frame up.
// Prints
//   plies: N   frames: F
//   longest frame gap: X ms
//   99th percentile frame gap: Y ms
//   longest time in the engine links in a frame: Z ms (99th percentile W ms)
// and what the frames' threads did (on a processor or waiting for one while
// other programs had it), so that a long frame on a busy machine can be told
// from one long by the game's own work: for each kind of frame (drawn in
// full, its backdrop put back, nothing drawn) the gaps and the processor
// time, and for the longest frames their kind, parts and threads. Returns
// the process status (1 when the game stopped short).

#include <iosfwd>

int RunEngineGameBench(std::ostream& out, int moves);
