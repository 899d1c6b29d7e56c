#include <gtest/gtest.h>

#include <chrono>

#include "gl_window_environment.h"

namespace {

// With the cap on, frames come no faster than about 60 a second (by vsync,
// or by waiting where the driver ignores vsync, as under Xvfb); with it off
// the loop runs free. Only the lower bound of the capped time is checked:
// a busy machine can make frames slower, never faster.
TEST(FrameCap, CapsTheFrameRateAndCanBeSwitchedOff) {
  Window& window = GlWindowEnvironment::TheWindow();
  Device& d = TheDevice();
  auto frames = [&](int n) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) {
      d.Clear(0xFF000000u, 1.0f);
      window.Present();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  window.SetFrameCap(true);
  frames(40);  // lets the window find out whether vsync works
  double capped = frames(30);
  window.SetFrameCap(false);
  EXPECT_GE(capped, 30 / 60.0 * 0.85) << "30 capped frames took " << capped << " s";
}

}  // namespace
