#pragma once
// MouseInput turns the buffered records of a MouseDevice into what the game
// shell and the menus use: a cursor in screen units (x right, y up, about -1
// to +1 across the whole screen each way), a "moved" flag, and a queue of
// clicks. A device count moves the pointer as far to the side as up or down
// on the screen: on a screen wider than high, a screen unit across is that
// many times longer, so sideways counts move the cursor less in units. A press and a release of one
// button at most the click time apart (device time stamps) make a click; two
// clicks of one button at most the double-click time apart (time of day when
// each was completed) merge into one double click.
//
// One instance serves the whole program (see input/mouse.h); tests make
// their own over a FakeMouseDevice and a fake clock.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/mouse_device.h"

// A press or release read from the device and not yet paired.
struct ButtonEvent {
  float X = 0;           // cursor when the event was read
  float Y = 0;           // (device sense: y grows towards the user)
  int16_t Button = 0;    // 0 to 7
  int16_t State = 0;     // 128 pressed, 0 released
  uint32_t Time = 0;     // device time stamp, milliseconds
  bool Used = false;     // paired or dropped; removed when the list is compacted
};

// A completed click waiting to be taken.
struct Click {
  int16_t Double = 0;    // -1 for a double click
  float X = 0;           // cursor x
  float Y = 0;           // cursor y, up positive
  int16_t Button = 0;
  double Time = 0;       // seconds since midnight when the click was completed
  bool Used = false;     // merged into an earlier click
};

class MouseInput {
 public:
  using TimeOfDay = std::function<double()>;  // seconds since midnight
  using Aspect = std::function<float()>;      // the screen's width through height

  MouseInput(MouseDevice& device, TimeOfDay clock);

  // Reads and processes every buffered record. While the program does not
  // own the mouse (the window lost the focus) it tries to take it again and
  // otherwise leaves the state unchanged; the next poll tries again.
  void PollMouse();

  float MouseX();  // polls, then the cursor x (-0.992 to 0.988)
  float MouseY();  // polls, then the cursor y, up positive

  int16_t ClickCount() const { return static_cast<int16_t>(clicks_.size()); }
  // Takes the oldest click; with no click waiting, the outputs are left as
  // they are and false is returned.
  bool NextClick(float& x, float& y, int16_t& is_double, int16_t& button);

  // Longest press that still counts as a click: s × 2000 milliseconds
  // (0.2 gives 400 ms).
  void SetClickTime(float seconds);
  void SetDoubleClickTime(float seconds) { double_click_time_ = seconds; }
  // Screen units per count up and down; across, divided by the aspect.
  void SetSensitivity(float units_per_count) { sensitivity_ = units_per_count; }
  // Where the screen's proportions come from (read at every poll, so a
  // window that changes its size is followed); without one the screen is
  // taken as square.
  void SetAspectSource(Aspect aspect) { aspect_ = std::move(aspect); }
  float Sensitivity() const { return sensitivity_; }
  int32_t ClickTimeMs() const { return click_time_ms_; }

  bool Moved() const { return moved_; }
  void ClearMoved() { moved_ = false; }

  // Cursor without polling (device sense for y), for the shell and tests.
  float CursorX() const { return cursor_x_; }
  float CursorY() const { return cursor_y_; }
  void SetCursor(float x, float y) { cursor_x_ = x; cursor_y_ = y; }

  int ButtonEventCount() const { return static_cast<int>(button_events_.size()); }

  // Most clicks kept waiting; older ones are dropped beyond it, so a caller
  // that never takes clicks cannot make the queue grow without end.
  static constexpr int MaxWaitingClicks = 1000;

 private:
  void MoveAxis(float& axis, float units);
  void AddButtonEvent(int16_t button, int16_t state, uint32_t time);
  void PairButtonEvents();
  void AddClick(int16_t is_double, int16_t button);
  void MergeDoubleClicks();

  MouseDevice& device_;
  TimeOfDay clock_;
  Aspect aspect_;
  float cursor_x_ = 0;
  float cursor_y_ = 0;
  float sensitivity_ = 0.004f;
  float double_click_time_ = 0.3f;
  int32_t click_time_ms_ = 400;
  bool moved_ = false;
  std::vector<ButtonEvent> button_events_;
  std::vector<Click> clicks_;
};
