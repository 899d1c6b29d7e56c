/*
 * Turns SDL mouse events into buffered device records, but only while the mouse is acquired.
 * Motion is summed into pending offsets and written out before each button or wheel record, and
 * again whenever the game reads, so the records stay in time order. GetDeviceData first drains the
 * mouse events still queued in SDL, then flushes the motion and takes the records. Losing the
 * focus unacquires the mouse and empties everything.
 */
#include "platform/sdl/sdl_mouse.h"

#include <SDL.h>

namespace {

// DirectInput-style button numbers: 0 left, 1 right, 2 middle, 3 and 4 the
// side buttons.
int ButtonNumber(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    case SDL_BUTTON_X1: return 3;
    case SDL_BUTTON_X2: return 4;
    default: return -1;
  }
}

// A zero time stamp becomes 1, so no record carries 0.
uint32_t Stamp(Uint32 sdlTimestamp) { return sdlTimestamp ? sdlTimestamp : 1; }

}  // namespace

MouseStatus SdlMouse::Acquire() {
  if (!focused_) return MouseStatus::NotAcquired;
  if (!acquired_) {
    // Relative mode hides the pointer and keeps reporting motion at the window's edges.
    SDL_SetRelativeMouseMode(SDL_TRUE);
    acquired_ = true;
  }
  return MouseStatus::Ok;
}

void SdlMouse::Unacquire() {
  if (acquired_) SDL_SetRelativeMouseMode(SDL_FALSE);
  acquired_ = false;
  // Records and summed motion from before the release are dropped, so the next Acquire starts
  // empty.
  buffer_.Clear();
  pendingX_ = pendingY_ = 0;
}

void SdlMouse::FlushMotion() {
  // One record per axis carries the summed offset with the time of the latest motion: moves of dx
  // 2, 3 and -1 give one X record of 4.
  if (pendingX_) buffer_.Push({MouseOffsetX, pendingX_, pendingTime_});
  if (pendingY_) buffer_.Push({MouseOffsetY, pendingY_, pendingTime_});
  pendingX_ = pendingY_ = 0;
}

void SdlMouse::SetFocus(bool focused) {
  focused_ = focused;
  if (!focused) Unacquire();
}

void SdlMouse::PullPendingEvents() {
  // Only events in the range from motion to wheel are taken, 32 at a time until none is left; all
  // other events stay queued for the window's PollEvent.
  SDL_PumpEvents();
  SDL_Event events[32];
  int n;
  while ((n = SDL_PeepEvents(events, 32, SDL_GETEVENT, SDL_MOUSEMOTION, SDL_MOUSEWHEEL)) > 0)
    for (int i = 0; i < n; ++i) Feed(events[i]);
}

MouseStatus SdlMouse::GetDeviceData(MouseRecord* records, int capacity, int& count) {
  count = 0;
  // A lost focus is reported as lost input before the acquired state is checked.
  if (!focused_) return MouseStatus::InputLost;
  if (!acquired_) return MouseStatus::NotAcquired;
  PullPendingEvents();
  // Flushing here brings out motion made since the last button or wheel record.
  FlushMotion();
  count = buffer_.Take(records, capacity);
  return MouseStatus::Ok;
}

void SdlMouse::FeedMotion(int dx, int dy, uint32_t time) {
  if (!acquired_) return;
  pendingX_ += dx;
  pendingY_ += dy;
  pendingTime_ = Stamp(time);
}

void SdlMouse::FeedButton(int sdlButton, bool pressed, uint32_t time) {
  if (!acquired_) return;
  int b = ButtonNumber(static_cast<Uint8>(sdlButton));
  if (b < 0) return;
  FlushMotion();
  // Pending motion is flushed first so that it comes before the button change in the buffer.
  buffer_.Push({MouseOffsetButton0 + b, pressed ? MouseButtonDown : MouseButtonUp, Stamp(time)});
}

void SdlMouse::FeedWheel(int steps, uint32_t time) {
  if (!acquired_ || steps == 0) return;
  FlushMotion();
  // Each wheel step is reported as 120 units: one step back gives -120.
  buffer_.Push({MouseOffsetWheel, steps * 120, Stamp(time)});
}

void SdlMouse::Feed(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      FeedMotion(event.motion.xrel, event.motion.yrel, event.motion.timestamp);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      FeedButton(event.button.button, event.type == SDL_MOUSEBUTTONDOWN, event.button.timestamp);
      break;
    case SDL_MOUSEWHEEL:
      FeedWheel(event.wheel.y, event.wheel.timestamp);
      break;
    default:
      break;
  }
}
