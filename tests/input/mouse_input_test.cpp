// Cursor motion, click pairing and double-click merging, driven through a
// fake mouse with chosen time stamps and a fake time of day.

#include "input/mouse_input.h"
#include "input/mouse.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One dequeued click. The tests below expect is_double to be -1 for a merged double click and 0
// for a single click.
struct TakenClick {
  float x, y;
  int16_t is_double, button;
};

class MouseInputTest : public ::testing::Test {
 protected:
  // The clock returns the member now, the time of day in seconds that double-click merging reads.
  // The member must be declared before mouse so that it exists when mouse is built. A click time
  // of 0.2 s gives 400 ms for press-to-release holds.
  MouseInputTest() : mouse(device, [this] { return now; }) { mouse.SetClickTime(0.2f); }

  // A press at `t` and a release `held` ms later, both of `button`.
  void Tap(int button, uint32_t t, uint32_t held) {
    device.Press(button, t);
    device.Release(button, t + held);
  }

  // Drains the queue, so each case in a loop starts with no clicks left over.
  std::vector<TakenClick> TakeAll() {
    std::vector<TakenClick> out;
    while (mouse.ClickCount() > 0) {
      TakenClick c{};
      EXPECT_TRUE(mouse.NextClick(c.x, c.y, c.is_double, c.button));
      out.push_back(c);
    }
    return out;
  }

  FakeMouseDevice device;
  double now = 100.0;
  MouseInput mouse;
};

TEST_F(MouseInputTest, ClickTimeComesFromSecondsTimesTwoThousand) {
  EXPECT_EQ(mouse.ClickTimeMs(), 400);
  mouse.SetClickTime(0.25f);
  EXPECT_EQ(mouse.ClickTimeMs(), 500);
}

TEST_F(MouseInputTest, PressHeldUpToClickTimeIsAClick) {
  // Holds are measured on device stamps. A 400 ms hold still counts as a click and 401 ms does
  // not; in both cases no unpaired event is left.
  struct Case { uint32_t held; int clicks; } cases[] = {{0, 1}, {400, 1}, {401, 0}, {5000, 0}};
  for (const Case& c : cases) {
    Tap(0, 1000, c.held);
    mouse.PollMouse();
    EXPECT_EQ(mouse.ClickCount(), c.clicks) << "held " << c.held;
    EXPECT_EQ(mouse.ButtonEventCount(), 0) << "held " << c.held;
    TakeAll();
  }
}

TEST_F(MouseInputTest, PressAndReleaseMayArriveInDifferentPolls) {
  device.Press(0, 50);
  mouse.PollMouse();
  EXPECT_EQ(mouse.ClickCount(), 0);
  // The press waits as a pending button event until its release arrives.
  EXPECT_EQ(mouse.ButtonEventCount(), 1);
  device.Release(0, 300);
  mouse.PollMouse();
  EXPECT_EQ(mouse.ClickCount(), 1);
  EXPECT_EQ(mouse.ButtonEventCount(), 0);
}

TEST_F(MouseInputTest, DeviceClockWrapDoesNotBreakAClick) {
  // The release stamp wraps to 0x80. Counted modulo 2^32, the hold is 0x100 = 256 ms, which is
  // within 400.
  Tap(0, 0xFFFFFF80u, 0x100);  // release stamped after the 32-bit wrap
  mouse.PollMouse();
  EXPECT_EQ(mouse.ClickCount(), 1);
}

TEST_F(MouseInputTest, SecondPressDropsTheFirst) {
  device.Press(0, 100);
  // A second press before any release replaces the first one, so only the 100 ms hold from 2000 to
  // 2100 counts.
  device.Press(0, 2000);
  device.Release(0, 2100);
  mouse.PollMouse();
  ASSERT_EQ(mouse.ClickCount(), 1);
  EXPECT_EQ(mouse.ButtonEventCount(), 0);
}

TEST_F(MouseInputTest, ReleaseWithoutPressIsDropped) {
  // A release of button 1 with no press before it gives no click and leaves no pending event.
  device.Release(1, 10);
  device.Press(0, 20);
  device.Release(0, 30);
  mouse.PollMouse();
  auto clicks = TakeAll();
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].button, 0);
  EXPECT_EQ(mouse.ButtonEventCount(), 0);
}

TEST_F(MouseInputTest, DoubleClickDependsOnTimeOfDayBetweenClicks) {
  struct Case { double gap; std::vector<int16_t> doubles; } cases[] = {
      {0.0, {-1}}, {0.3, {-1}}, {0.31, {0, 0}}, {2.0, {0, 0}}};
  for (const Case& c : cases) {
    now = 100.0;
    Tap(0, 1000, 50);
    mouse.PollMouse();
    now = 100.0 + c.gap;
    Tap(0, 2000, 50);
    mouse.PollMouse();
    auto clicks = TakeAll();
    ASSERT_EQ(clicks.size(), c.doubles.size()) << "gap " << c.gap;
    for (size_t i = 0; i < clicks.size(); ++i) EXPECT_EQ(clicks[i].is_double, c.doubles[i]);
  }
}

TEST_F(MouseInputTest, DifferentButtonsNeverMerge) {
  Tap(0, 100, 50);
  Tap(1, 200, 50);
  mouse.PollMouse();
  auto clicks = TakeAll();
  ASSERT_EQ(clicks.size(), 2u);
  EXPECT_EQ(clicks[0].button, 0);
  EXPECT_EQ(clicks[1].button, 1);
  EXPECT_EQ(clicks[0].is_double, 0);
  EXPECT_EQ(clicks[1].is_double, 0);
}

TEST_F(MouseInputTest, ThreeQuickClicksMakeOneDoubleClick) {
  Tap(0, 100, 20);
  Tap(0, 200, 20);
  // The third tap is absorbed into the double click rather than starting a new click.
  Tap(0, 300, 20);
  mouse.PollMouse();
  auto clicks = TakeAll();
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].is_double, -1);
}

TEST_F(MouseInputTest, ClickCarriesCursorWithYUp) {
  // Each count moves 0.004 screen units, so 50 counts give 0.2.
  device.MoveX(50, 1);   // 0.2 right
  device.MoveY(25, 2);   // 0.1 towards the user, i.e. down on the screen
  Tap(2, 10, 10);
  mouse.PollMouse();
  EXPECT_TRUE(mouse.Moved());
  // MouseY reports the position with y up, the opposite of the device's Y counts.
  EXPECT_FLOAT_EQ(mouse.MouseY(), -0.1f);
  auto clicks = TakeAll();
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_FLOAT_EQ(clicks[0].x, 0.2f);
  EXPECT_FLOAT_EQ(clicks[0].y, -0.1f);
  EXPECT_EQ(clicks[0].button, 2);
}

TEST_F(MouseInputTest, CursorStopsAtTheScreenEdges) {
  struct Case { int32_t counts; float x; } cases[] = {
      {100000, 0.988f}, {-100000, -0.992f}, {247, 0.988f}, {-248, -0.992f}, {100, 0.4f}};
  for (const Case& c : cases) {
    mouse.SetCursor(0, 0);
    device.MoveX(c.counts, 1);
    device.MoveY(c.counts, 1);
    mouse.PollMouse();
    EXPECT_NEAR(mouse.CursorX(), c.x, 1e-6) << c.counts;
    EXPECT_NEAR(mouse.CursorY(), c.x, 1e-6) << c.counts;
  }
}

// The same counts move the pointer as far sideways as up or down on the
// screen: across, a screen unit is `aspect` times as long.
TEST_F(MouseInputTest, MotionIsEqualBothWaysOnAWideScreen) {
  float aspect = 16 / 9.0f;
  mouse.SetAspectSource([&] { return aspect; });
  device.MoveX(90, 1);
  device.MoveY(90, 2);
  mouse.PollMouse();
  EXPECT_NEAR(mouse.CursorY(), 0.36f, 1e-6);
  // 90 counts move 0.36 up or down, but only 0.36 / (16/9) = 0.2025 across.
  EXPECT_NEAR(mouse.CursorX() * aspect, mouse.CursorY(), 1e-6);
  aspect = 4 / 3.0f;  // the window changed its shape
  mouse.SetCursor(0, 0);
  // The aspect is read again at this poll: -0.4 / (4/3) = -0.3.
  device.MoveX(-100, 3);
  mouse.PollMouse();
  EXPECT_NEAR(mouse.CursorX(), -0.3f, 1e-6);
}

TEST_F(MouseInputTest, DeviceKeepsAtMostTwentyRecordsBetweenPolls) {
  for (int i = 0; i < 25; ++i) device.MoveX(1, i + 1);
  EXPECT_EQ(device.Buffered(), MouseBufferSize);
  mouse.PollMouse();
  // Only twenty records survive, so the cursor moves 0.08 instead of 0.1.
  EXPECT_NEAR(mouse.CursorX(), 20 * 0.004f, 1e-6);
}

TEST_F(MouseInputTest, LostMouseSkipsPollsAndIsTakenAgain) {
  Tap(0, 10, 10);
  device.SetAvailable(false);  // focus lost: pending records are gone
  mouse.PollMouse();
  EXPECT_EQ(mouse.ClickCount(), 0);
  device.SetAvailable(true);
  Tap(0, 500, 10);
  mouse.PollMouse();
  // Once the device is available again, the next poll takes it back before reading it.
  EXPECT_TRUE(device.Acquired());
  EXPECT_EQ(mouse.ClickCount(), 1);
}

TEST_F(MouseInputTest, NextClickOnEmptyQueueChangesNothing) {
  float x = 7, y = 8;
  int16_t d = 3, b = 4;
  // With no click waiting, NextClick returns false and leaves every output untouched.
  EXPECT_FALSE(mouse.NextClick(x, y, d, b));
  EXPECT_EQ(x, 7);
  EXPECT_EQ(b, 4);
}

TEST_F(MouseInputTest, WaitingClicksAreBounded) {
  for (int i = 0; i < MouseInput::MaxWaitingClicks + 5; ++i) {
    now += 1.0;  // far apart: no double clicks
    Tap(0, 10 * i + 1, 1);
    mouse.PollMouse();
  }
  EXPECT_EQ(mouse.ClickCount(), MouseInput::MaxWaitingClicks);
}

}  // namespace

namespace {

TEST(ProgramMouse, InitInputBindsTheDeviceAndSetsStartValues) {
  FakeMouseDevice device;
  InitInput(device);
  EXPECT_TRUE(device.Acquired());
  // By the rule of seconds times 2000, a click time of 400 ms means InitInput set 0.2 s.
  EXPECT_EQ(TheMouse().ClickTimeMs(), 400);
  device.MoveX(-25, 1);
  device.MoveY(-50, 2);
  // The program's mouse follows the device's picture, 1280x720 here.
  EXPECT_FLOAT_EQ(MouseX(), -0.1f * 720 / 1280);
  EXPECT_FLOAT_EQ(MouseY(), 0.2f);
  device.Press(0, 10);
  device.Release(0, 20);
  PollMouse();
  ASSERT_EQ(ClickCount(), 1);
  float x, y;
  int16_t is_double, button;
  NextClick(x, y, is_double, button);
  EXPECT_FLOAT_EQ(y, 0.2f);
  EXPECT_EQ(ClickCount(), 0);
  // Static, so the device the program's mouse is left bound to lives for the rest of the run.
  static FakeMouseDevice still;
  InitInput(still);  // unbind the device that goes out of scope
}

}  // namespace
