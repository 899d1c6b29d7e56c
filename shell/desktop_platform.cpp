/*
 * Owns the window and the audio device for the shell. InitGraphics must come before InitInput,
 * which has no mouse to bind without a window. Shutdown, also run by the destructor, unbinds the
 * mouse and the audio before releasing them.
 */
#include "shell/desktop_platform.h"

#include "input/mouse.h"
#include "platform/device.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_window.h"

DesktopPlatform::DesktopPlatform(WindowOptions options,
                                 std::function<void(const std::string&)> log)
    : options_(std::move(options)), log_(std::move(log)) {}

DesktopPlatform::~DesktopPlatform() { Shutdown(); }

void DesktopPlatform::InitGraphics() { window_ = OpenWindow(options_); }

void DesktopPlatform::InitInput() {
  if (window_) ::InitInput(window_->Mouse());
}

void DesktopPlatform::InitSound() {
  audio_ = OpenAudio(log_);
  SetAudio(audio_.get());
}

bool DesktopPlatform::PollEvent(WindowEvent& event) {
  return window_ && window_->PollEvent(event);
}

void DesktopPlatform::Present() {
  // Without a window the frame goes to the global device instead.
  if (window_)
    window_->Present();
  else
    TheDevice().Present();
}

void DesktopPlatform::WaitForNextFrame() {
  if (window_) window_->WaitForNextFrame();
}

void DesktopPlatform::Shutdown() {
  if (window_) {
    // Input is pointed at a static fake mouse before the window, which owns the real one, is
    // destroyed.
    static FakeMouseDevice still;  // the mouse goes with the window
    ::InitInput(still);
  }
  SetAudio(nullptr);
  audio_.reset();
  window_.reset();
}
