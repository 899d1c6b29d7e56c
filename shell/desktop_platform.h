#pragma once
// The game shell on a desktop: the window with its OpenGL device (full
// screen at the desktop's resolution unless a size is asked for), its mouse,
// and sound that stays quietly off when there is no audio device.

#include <functional>
#include <memory>
#include <string>

#include "platform/sound.h"
#include "platform/window.h"
#include "shell/shell_platform.h"

class DesktopPlatform : public ShellPlatform {
 public:
  // `log` receives the one line told when there is no sound.
  DesktopPlatform(WindowOptions options, std::function<void(const std::string&)> log);
  ~DesktopPlatform() override;
  void InitGraphics() override;
  void InitInput() override;
  void InitSound() override;
  bool PollEvent(WindowEvent& event) override;
  void Present() override;
  void WaitForNextFrame() override;
  void Shutdown() override;
  Window* GetWindow() { return window_.get(); }

 private:
  WindowOptions options_;
  std::function<void(const std::string&)> log_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<AudioDevice> audio_;
};
