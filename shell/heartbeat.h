#pragma once
// The game's heartbeat for the engine programs: the time of day written into
// the first record of the signal file "eng_io.dat" whenever 5 seconds or more
// have passed since the last write. An engine program whose heartbeat grows
// stale ends itself. The stored time starts at 0, so the first call writes.

class Heartbeat {
 public:
  // Writes the heartbeat when it is due; true when it wrote.
  bool WriteHeartbeat(double now);
  float LastBeat = 0;
};
