#pragma once
// The game's one window and its events. Keys arrive as the virtual-key codes
// the game has always used, with a shift state (1 shift, 2 control, 4 alt,
// added together).

#include <cstdint>
#include <optional>
#include <string>

#include "platform/mouse_device.h"

// Virtual-key codes delivered by the window.
namespace VirtualKey {
constexpr int Tab = 9;
constexpr int Enter = 13;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int PageUp = 33;
constexpr int PageDown = 34;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Digit0 = 48;  // through 57
constexpr int A = 65;       // through 90 ("Z")
constexpr int F1 = 112;
}  // namespace VirtualKey

namespace ShiftState {
constexpr int Shift = 1;
constexpr int Control = 2;
constexpr int Alt = 4;
}  // namespace ShiftState

struct WindowOptions {
  bool fullscreen = true;   // at the desktop's resolution
  int width = 1280;         // used when not full screen
  int height = 720;
  bool frameCap = true;     // vsync, or at most one frame per display refresh
  std::string title = "Zorvane";
};

// "WIDTHxHEIGHT" (for example "1280x720"); nothing for anything else or a
// side outside 1..16384.
std::optional<std::pair<int, int>> ParseWindowSize(const std::string& text);

// Shown: the window's picture was lost (uncovered, resized) and must be
// drawn again.
enum class WindowEventType { KeyDown, Close, FocusLost, FocusGained, Shown };

struct WindowEvent {
  WindowEventType type = WindowEventType::KeyDown;
  int keyCode = 0;  // KeyDown: virtual-key code
  int shift = 0;    // KeyDown: shift state
};

class Window {
 public:
  virtual ~Window() = default;
  // Takes the next pending event; false when none is left.
  virtual bool PollEvent(WindowEvent& event) = 0;
  // Presents the device's frame, waiting for the frame cap when it is on.
  virtual void Present() = 0;
  // Nothing new to show: sleeps until an event arrives or one display
  // refresh has passed since the last frame or wait.
  virtual void WaitForNextFrame() = 0;
  virtual void SetFrameCap(bool on) = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // The window's buffered mouse: motion and buttons while the window has
  // the focus; taken again when the focus returns.
  virtual MouseDevice& Mouse() = 0;
};
