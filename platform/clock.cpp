// Local time from the C library; the clock can be replaced for tests.
#include "platform/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

namespace zv {

namespace {

// A function-local static, so the replacement clock is usable from the first call; while empty,
// the real clock answers.
std::function<double()>& TestClock() {
  static std::function<double()> clock;
  return clock;
}

}  // namespace

double SecondsSinceMidnight() {
  if (TestClock()) return TestClock()();
  timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local;
  localtime_r(&now.tv_sec, &local);
  // Sums the local hour, minute and second with the nanoseconds, e.g. 13:05:07.25 gives 47107.25.
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + now.tv_nsec / 1e9;
}

std::string LogTimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local;
  localtime_r(&now, &local);
  char text[64];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d:%02d", local.tm_mday, local.tm_mon + 1,
                local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

void SetClockForTesting(std::function<double()> clock) { TestClock() = std::move(clock); }

double MonotonicSeconds() {
  // steady_clock's epoch is unspecified, so only differences between two calls mean anything.
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SleepSeconds(double seconds) {
  // Zero or negative waits return at once without sleeping.
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace zv
