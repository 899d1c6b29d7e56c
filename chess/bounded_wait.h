// Bounded waits of the engine link: poll a condition until it holds or the
// time is up. Timed by a steady clock, so a wait across midnight (when the
// seconds-since-midnight clock jumps back to 0) still ends on time.
#pragma once

#include <chrono>
#include <thread>

namespace zv {

template <class Condition>
bool WaitUntil(Condition condition, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return condition();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace zv
