#pragma once
// What the game shell needs of the machine around it: the graphics device,
// the mouse and the sound, started in that order; the window's events; the
// presentation of a finished frame; and the release of it all at the end.
// The program binds it to the real window; tests use the headless version,
// which draws on the null device and plays back keys they queue.

#include <deque>

#include "platform/window.h"

class ShellPlatform {
 public:
  virtual ~ShellPlatform() = default;
  virtual void InitGraphics() = 0;
  virtual void InitInput() = 0;
  virtual void InitSound() = 0;
  // Takes the next pending window event; false when none is left.
  virtual bool PollEvent(WindowEvent& event) = 0;
  // Shows the frame drawn on the current device.
  virtual void Present() = 0;
  // A pass that drew nothing: waits for the next event or frame time.
  virtual void WaitForNextFrame() = 0;
  virtual void Shutdown() = 0;
};

// No window: the null device, the still mouse, silent sound, and window
// events that a test queues beforehand.
class HeadlessPlatform : public ShellPlatform {
 public:
  void InitGraphics() override {}
  void InitInput() override {}
  void InitSound() override {}
  bool PollEvent(WindowEvent& event) override;
  void Present() override;
  void WaitForNextFrame() override { ++Waits; }
  void Shutdown() override { ShutDown = true; }

  void QueueKey(int keyCode, int shift = 0) {
    Events.push_back({WindowEventType::KeyDown, keyCode, shift});
  }
  std::deque<WindowEvent> Events;
  int Frames = 0;
  int Waits = 0;  // passes that drew nothing (tests do not wait)
  bool ShutDown = false;
};
