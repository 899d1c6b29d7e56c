// The clock of the system: seconds since local midnight for the heartbeat of
// the engine files (it wraps to 0 at midnight), a monotonic clock for
// durations, and the date and time of day as text for the log lines.
#pragma once

#include <functional>
#include <string>

namespace zv {

// Seconds since local midnight, with fractions.
double SecondsSinceMidnight();

// "dd.mm.yyyy hh:mm:ss" of the current local time.
std::string LogTimeStamp();

// Replaces the clock of SecondsSinceMidnight (tests of heartbeats and
// time-outs); an empty function restores the real clock.
void SetClockForTesting(std::function<double()> clock);

// Seconds from an arbitrary start that only ever grow (no jumps when the
// wall clock is set, no wrap at midnight): for measuring durations.
double MonotonicSeconds();

// Waits the given seconds without busy spinning.
void SleepSeconds(double seconds);

}  // namespace zv
