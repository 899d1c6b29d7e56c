#include "input/mouse_input.h"

#include <cmath>
#include <utility>

namespace {

// The cursor stops just inside the screen edges: -0.992 on the left and
// 0.988 on the right (the arrow's tip stays visible).
constexpr float kCursorLimit = 0.99f;
constexpr float kCursorShift = 0.002f;

}  // namespace

MouseInput::MouseInput(MouseDevice& device, TimeOfDay clock)
    : device_(device), clock_(std::move(clock)) {}

void MouseInput::SetClickTime(float seconds) {
  click_time_ms_ = static_cast<int32_t>(std::nearbyint(static_cast<double>(seconds) * 2000.0));
}

void MouseInput::PollMouse() {
  MouseRecord records[MouseBufferSize];
  int count = 0;
  if (device_.Acquire() != MouseStatus::Ok) return;
  if (device_.GetDeviceData(records, MouseBufferSize, count) != MouseStatus::Ok) return;

  float aspect = aspect_ ? aspect_() : 1.0f;
  if (!(aspect > 0)) aspect = 1.0f;
  for (int i = 0; i < count; ++i) {
    const MouseRecord& r = records[i];
    if (r.Offset == MouseOffsetX) {
      MoveAxis(cursor_x_, sensitivity_ / aspect * static_cast<float>(r.Data));
    } else if (r.Offset == MouseOffsetY) {
      MoveAxis(cursor_y_, sensitivity_ * static_cast<float>(r.Data));
    } else if (r.Offset >= MouseOffsetButton0 && r.Offset < MouseOffsetButton0 + MouseButtonCount) {
      AddButtonEvent(static_cast<int16_t>(r.Offset - MouseOffsetButton0),
                     static_cast<int16_t>(r.Data), r.TimeStamp);
    }
    // Anything else (the wheel) is not used.
  }
  PairButtonEvents();
}

void MouseInput::MoveAxis(float& axis, float units) {
  axis += units;
  if (std::fabs(axis + kCursorShift) > kCursorLimit) {
    axis = std::copysign(kCursorLimit, axis) - kCursorShift;
  }
  moved_ = true;
}

float MouseInput::MouseX() {
  PollMouse();
  return cursor_x_;
}

float MouseInput::MouseY() {
  PollMouse();
  return -cursor_y_;
}

bool MouseInput::NextClick(float& x, float& y, int16_t& is_double, int16_t& button) {
  if (clicks_.empty()) return false;
  const Click& c = clicks_.front();
  x = c.X;
  y = c.Y;
  is_double = c.Double;
  button = c.Button;
  clicks_.erase(clicks_.begin());
  return true;
}

void MouseInput::AddButtonEvent(int16_t button, int16_t state, uint32_t time) {
  button_events_.push_back(ButtonEvent{cursor_x_, cursor_y_, button, state, time, false});
}

// Each press is matched with the next event of its button: a release within
// the click time makes a click, a later press drops it. Releases with no
// press before them are dropped; an unmatched press waits for a later poll.
void MouseInput::PairButtonEvents() {
  const size_t m = button_events_.size();
  for (size_t b = 0; b + 1 < m; ++b) {
    ButtonEvent& e = button_events_[b];
    if (e.Used) continue;
    if (e.State == 0) {
      e.Used = true;
      continue;
    }
    for (size_t k = b + 1; k < m; ++k) {
      ButtonEvent& other = button_events_[k];
      if (other.Used || other.Button != e.Button) continue;
      if (other.State == 0) {
        // Unsigned difference: correct across a wrap of the device clock.
        uint32_t held = other.Time - e.Time;
        if (held <= static_cast<uint32_t>(click_time_ms_)) AddClick(0, e.Button);
        other.Used = true;
      }
      e.Used = true;
      break;
    }
  }
  std::erase_if(button_events_, [](const ButtonEvent& e) { return e.Used; });
  MergeDoubleClicks();
}

void MouseInput::AddClick(int16_t is_double, int16_t button) {
  if (static_cast<int>(clicks_.size()) >= MaxWaitingClicks) clicks_.erase(clicks_.begin());
  clicks_.push_back(Click{is_double, cursor_x_, -cursor_y_, button, clock_(), false});
}

// A later single click of the same button within the double-click time is
// folded into the earlier one; the scan goes on, so three quick clicks make
// one double click.
void MouseInput::MergeDoubleClicks() {
  const size_t n = clicks_.size();
  for (size_t p = 0; p + 1 < n; ++p) {
    Click& c = clicks_[p];
    if (c.Used || c.Double != 0) continue;
    for (size_t q = p + 1; q < n; ++q) {
      Click& d = clicks_[q];
      if (d.Button != c.Button || d.Used || d.Double != 0) continue;
      if (std::fabs(c.Time - d.Time) <= static_cast<double>(double_click_time_)) {
        c.Double = -1;
        d.Used = true;
      }
    }
  }
  std::erase_if(clicks_, [](const Click& c) { return c.Used; });
}
