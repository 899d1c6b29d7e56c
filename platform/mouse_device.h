#pragma once
// The buffered mouse: relative motion and button changes as a queue of small
// records, each stamped with the millisecond time at which it happened. The
// input module polls the queue once per frame and turns it into a cursor and
// clicks; click and double-click detection depends on the time stamps, not
// on when the frame happened to read them.
//
// A record names what changed by its offset: 0 the x axis, 4 the y axis,
// 8 the wheel, 12 + b button b (0 to 7). Its data is the motion in device
// counts (y grows towards the user) or, for a button, 128 pressed / 0
// released. At most MouseBufferSize records are kept between two polls;
// records arriving while the buffer is full are dropped.
//
// Implementations: the SDL mouse in platform/sdl (relative mouse mode), and
// FakeMouseDevice below, fed by tests and by runs without a window.

#include <cstdint>

struct MouseRecord {
  int32_t Offset = 0;     // what changed, see MouseOffset* below
  int32_t Data = 0;       // motion in counts, or 128 / 0 for a button
  uint32_t TimeStamp = 0; // milliseconds, device clock (may wrap)
};

constexpr int32_t MouseOffsetX = 0;
constexpr int32_t MouseOffsetY = 4;
constexpr int32_t MouseOffsetWheel = 8;
constexpr int32_t MouseOffsetButton0 = 12; // button b has offset 12 + b
constexpr int MouseButtonCount = 8;
constexpr int32_t MouseButtonDown = 128;
constexpr int32_t MouseButtonUp = 0;
constexpr int MouseBufferSize = 20;

// Outcome of Acquire and GetDeviceData. InputLost and NotAcquired mean the
// program does not own the mouse right now (the window lost the focus); the
// caller skips this poll and tries again on the next.
enum class MouseStatus { Ok, InputLost, NotAcquired, Failed };

// The fixed-size record queue both implementations keep between two polls.
class MouseRecordBuffer {
 public:
  // Appends a record; false (and the record is dropped) when the buffer is full.
  bool Push(const MouseRecord& record) {
    if (count_ >= MouseBufferSize) {
      overflowed_ = true;
      return false;
    }
    records_[count_++] = record;
    return true;
  }

  // Moves up to `capacity` records, oldest first, into `out`; returns how many.
  int Take(MouseRecord* out, int capacity) {
    int n = count_ < capacity ? count_ : capacity;
    for (int i = 0; i < n; ++i) out[i] = records_[i];
    for (int i = n; i < count_; ++i) records_[i - n] = records_[i];
    count_ -= n;
    if (count_ == 0) overflowed_ = false;
    return n;
  }

  void Clear() {
    count_ = 0;
    overflowed_ = false;
  }
  int Count() const { return count_; }
  // True when records were dropped since the buffer was last emptied.
  bool Overflowed() const { return overflowed_; }

 private:
  MouseRecord records_[MouseBufferSize];
  int count_ = 0;
  bool overflowed_ = false;
};

// The mouse as the input module sees it.
class MouseDevice {
 public:
  virtual ~MouseDevice() = default;
  // Takes the mouse for this program (exclusive, while the window has the
  // focus). Calling it while already acquired is harmless and returns Ok.
  virtual MouseStatus Acquire() = 0;
  // Gives the mouse back to the desktop; the buffer is emptied.
  virtual void Unacquire() = 0;
  // Moves up to `capacity` buffered records, oldest first, into `records`
  // and sets `count`. On any status but Ok, `count` is 0.
  virtual MouseStatus GetDeviceData(MouseRecord* records, int capacity, int& count) = 0;
};

// A mouse driven by hand: tests push motion and button records with chosen
// time stamps, and a program without a window uses it as a mouse that never
// moves. SetAvailable(false) makes it behave like a mouse lost to another
// window.
class FakeMouseDevice : public MouseDevice {
 public:
  MouseStatus Acquire() override {
    if (!available_) return MouseStatus::NotAcquired;
    acquired_ = true;
    return MouseStatus::Ok;
  }
  void Unacquire() override {
    acquired_ = false;
    buffer_.Clear();
  }
  MouseStatus GetDeviceData(MouseRecord* records, int capacity, int& count) override {
    count = 0;
    if (!available_) return MouseStatus::InputLost;
    if (!acquired_) return MouseStatus::NotAcquired;
    count = buffer_.Take(records, capacity);
    return MouseStatus::Ok;
  }

  // Queues a raw record; false when the buffer is full and it was dropped.
  bool Push(int32_t offset, int32_t data, uint32_t time_ms) {
    return buffer_.Push(MouseRecord{offset, data, time_ms});
  }
  bool MoveX(int32_t counts, uint32_t time_ms) { return Push(MouseOffsetX, counts, time_ms); }
  bool MoveY(int32_t counts, uint32_t time_ms) { return Push(MouseOffsetY, counts, time_ms); }
  bool Press(int button, uint32_t time_ms) {
    return Push(MouseOffsetButton0 + button, MouseButtonDown, time_ms);
  }
  bool Release(int button, uint32_t time_ms) {
    return Push(MouseOffsetButton0 + button, MouseButtonUp, time_ms);
  }

  // While unavailable, Acquire and GetDeviceData fail as for a lost mouse and
  // the buffered records are discarded.
  void SetAvailable(bool available) {
    available_ = available;
    if (!available) {
      acquired_ = false;
      buffer_.Clear();
    }
  }
  bool Acquired() const { return acquired_; }
  int Buffered() const { return buffer_.Count(); }

 private:
  MouseRecordBuffer buffer_;
  bool available_ = true;
  bool acquired_ = false;
};
