#pragma once
// The buffered mouse over SDL's relative mouse mode. Motion and button
// events of the window become device records with SDL's millisecond time
// stamps. The mouse is held only while the window has the focus: losing it
// lets the pointer go, and the next Acquire after the focus returns takes it
// again (the game goes on). Motion between two button changes is summed
// into one record per axis, so a fast mouse cannot crowd button changes out
// of the small buffer.

#include "platform/mouse_device.h"

union SDL_Event;

class SdlMouse : public MouseDevice {
 public:
  MouseStatus Acquire() override;
  void Unacquire() override;
  MouseStatus GetDeviceData(MouseRecord* records, int capacity, int& count) override;

  // Called by the window for every mouse event it meets.
  void Feed(const SDL_Event& event);
  // The same by parts: relative motion, a button change (SDL's button
  // number, 1 left, 2 middle, 3 right, 4 and 5 the side buttons) and the
  // wheel, each with its millisecond time stamp.
  void FeedMotion(int dx, int dy, uint32_t time);
  void FeedButton(int sdlButton, bool pressed, uint32_t time);
  void FeedWheel(int steps, uint32_t time);
  // Called by the window on focus changes.
  void SetFocus(bool focused);

 private:
  void PullPendingEvents();
  void FlushMotion();

  MouseRecordBuffer buffer_;
  bool focused_ = true;
  bool acquired_ = false;
  int32_t pendingX_ = 0, pendingY_ = 0;
  uint32_t pendingTime_ = 0;
};
