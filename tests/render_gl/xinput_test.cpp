/*
 * Drives the real X server through xdotool and checks that a click, a relative motion and three
 * key presses reach the shared window's mouse as device records and its event queue as key events.
 * The test is skipped when xdotool is not installed. PollFor empties the window's event queue
 * before each mouse read and polls repeatedly, because the X input arrives some time after the
 * std::system call returns.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "gl_window_environment.h"

namespace {

// Real input from the X server (xdotool, when installed) reaches the
// window's mouse as device records and its keys as virtual-key codes.
bool HaveXdotool() { return std::system("command -v xdotool > /dev/null 2>&1") == 0; }

// Polls for at most 100 rounds 20 ms apart, about two seconds, or until wanted records have
// arrived. Acquire is repeated every round, and a round whose read does not return Ok adds
// nothing.
std::vector<MouseRecord> PollFor(MouseDevice& mouse, int wanted) {
  std::vector<MouseRecord> all;
  for (int i = 0; i < 100 && static_cast<int>(all.size()) < wanted; ++i) {
    WindowEvent e;
    while (GlWindowEnvironment::TheWindow().PollEvent(e)) {
    }
    MouseRecord records[MouseBufferSize];
    int count = 0;
    mouse.Acquire();
    if (mouse.GetDeviceData(records, MouseBufferSize, count) == MouseStatus::Ok)
      all.insert(all.end(), records, records + count);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return all;
}

TEST(XInput, ClicksAndKeysFromTheXServerArrive) {
  if (!HaveXdotool()) GTEST_SKIP() << "xdotool is not installed";
  Window& window = GlWindowEnvironment::TheWindow();
  MouseDevice& mouse = window.Mouse();
  ASSERT_EQ(mouse.Acquire(), MouseStatus::Ok);
  // Asking for 1000 records keeps polling until the round limit unless that many arrive, so input
  // from before the test is read and thrown away.
  PollFor(mouse, 1000);  // settle: drop whatever came before
  ASSERT_EQ(std::system("xdotool click 1"), 0);
  std::vector<MouseRecord> r = PollFor(mouse, 2);
  int presses = 0, releases = 0;
  for (const MouseRecord& m : r) {
    // A single click must give exactly one press and one release of button 0.
    if (m.Offset == MouseOffsetButton0 && m.Data == MouseButtonDown) ++presses;
    if (m.Offset == MouseOffsetButton0 && m.Data == MouseButtonUp) ++releases;
  }
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(releases, 1);

  ASSERT_EQ(std::system("xdotool mousemove_relative -- 40 0"), 0);
  int dx = 0;
  for (const MouseRecord& m : PollFor(mouse, 1))
    if (m.Offset == MouseOffsetX) dx += m.Data;
  EXPECT_GT(dx, 0) << "motion to the right";

  // --clearmodifiers keeps any held modifier from changing the keys; Tab is expected as 9 with
  // shift 1, F1 as 112, and w as 87 with shift 0, which shows shift was released after Tab.
  ASSERT_EQ(std::system("xdotool key --clearmodifiers shift+Tab F1 w"), 0);
  std::vector<WindowEvent> keys;
  for (int i = 0; i < 100 && keys.size() < 3; ++i) {
    WindowEvent e;
    // Only KeyDown events are kept; key releases and other events are dropped.
    while (window.PollEvent(e))
      if (e.type == WindowEventType::KeyDown) keys.push_back(e);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_EQ(keys.size(), 3u);
  EXPECT_EQ(keys[0].keyCode, 9);
  EXPECT_EQ(keys[0].shift, 1);
  EXPECT_EQ(keys[1].keyCode, 112);
  EXPECT_EQ(keys[2].keyCode, 87);
  EXPECT_EQ(keys[2].shift, 0);
  mouse.Unacquire();
}

}  // namespace
