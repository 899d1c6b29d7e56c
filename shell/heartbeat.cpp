/*
 * Writes the time to the signal file when it differs from the last beat by 5 seconds or more.
 */
#include "shell/heartbeat.h"

#include <cmath>

#include "platform/record_file.h"

bool Heartbeat::WriteHeartbeat(double now) {
  if (std::fabs(LastBeat - now) < 5.0) return false;
  // This is set before the file opens, so a failed open still waits 5 seconds.
  LastBeat = static_cast<float>(now);
  zv::RecordFile signal;
  if (!signal.Open("eng_io.dat", 4)) return false;
  signal.PutSingle(1, LastBeat);
  signal.Close();
  return true;
}
