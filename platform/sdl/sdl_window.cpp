#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/sdl/gl_api.h"
#include "platform/sdl/gl_device.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_mouse.h"

namespace {

using Clock = std::chrono::steady_clock;

// Frame pacing: vsync when the driver honours it; otherwise a sleep to one
// frame per display refresh (60 per second when the rate is unknown). Whether
// vsync works is watched all the time: with it presents do not keep coming
// much less than a refresh period apart, so once several in a row do,
// sleeping starts.
class FramePacer {
 public:
  explicit FramePacer(int refreshRate) : period_(1.0 / (refreshRate > 0 ? refreshRate : 60)) {}

  void SetCap(bool on) {
    cap_ = on;
    SDL_GL_SetSwapInterval(on ? 1 : 0);
    sleeping_ = false;
    shortInARow_ = 0;
    last_ = Clock::now();
  }

  // Sleeps until an SDL event arrives or one refresh period has passed
  // since the last frame or wait.
  void WaitForNextFrame() {
    const double left = period_ - std::chrono::duration<double>(Clock::now() - idle_).count();
    if (left > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(left * 1000) + 1);
    idle_ = Clock::now();
  }

  // After each swap.
  void FramePresented() {
    idle_ = Clock::now();
    if (!cap_) return;
    auto now = Clock::now();
    double spent = std::chrono::duration<double>(now - last_).count();
    if (sleeping_) {
      if (spent < period_) {
        std::this_thread::sleep_for(std::chrono::duration<double>(period_ - spent));
        now = Clock::now();
      }
    } else if (spent < 0.75 * period_) {
      // The driver does not wait for the display.
      if (++shortInARow_ >= kShortFramesToSleep) sleeping_ = true;
    } else {
      shortInARow_ = 0;
    }
    last_ = now;
  }

 private:
  static constexpr int kShortFramesToSleep = 8;
  double period_;
  bool cap_ = false;
  bool sleeping_ = false;
  int shortInARow_ = 0;
  Clock::time_point last_;
  Clock::time_point idle_ = Clock::now();  // the last frame or wait
};

[[noreturn]] void SdlFail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

// Where no window system answers, SDL falls back to drivers that draw into
// memory only ("offscreen", "dummy"): the game would run unseen, so that
// counts as no display at all.
void RequireVisibleDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver ? driver : "";
  if (!name.empty() && name != "offscreen" && name != "dummy") return;
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  std::string why;
  if ((!display || !*display) && (!wayland || !*wayland))
    why = "DISPLAY is not set";
  else
    why = std::string("the display ") + (display && *display ? display : wayland) +
          " does not answer";
  throw std::runtime_error("no display to show the game on (" + why + ")");
}

// The context SDL made must really be OpenGL 3.3 or later.
void RequireGl33() {
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  int major = 0, minor = 0;
  if (!version || std::sscanf(version, "%d.%d", &major, &minor) != 2 ||
      major * 10 + minor < 33)
    throw std::runtime_error(std::string("the graphics driver gives no OpenGL 3.3 context (it has ") +
                             (version ? version : "none") + ")");
}

class SdlWindow : public Window {
 public:
  explicit SdlWindow(const WindowOptions& options) {
    StartVideo();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    SDL_DisplayMode mode{};
    int refresh = 60;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0)
      refresh = mode.refresh_rate;

    // Full screen at the desktop's own resolution; a window may be resized,
    // and the picture follows its size.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN;
    int w = options.width, h = options.height;
    if (options.fullscreen) {
      flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
      if (mode.w > 0) w = mode.w, h = mode.h;
    } else {
      flags |= SDL_WINDOW_RESIZABLE;
    }
    pacer_ = std::make_unique<FramePacer>(refresh);
    pacer_->SetCap(options.frameCap);
    // The window has a depth buffer: frames whose backdrop is not kept (and
    // every frame, where the driver cannot draw into textures) are drawn
    // straight into it.
    OpenGlWindow(options.title, w, h, flags);
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    device_ = std::make_unique<GlDevice>(width_, height_, [this] {
      SDL_GL_SwapWindow(window_);
      pacer_->FramePresented();
    });
    SetDevice(device_.get());
    mouse_.SetFocus(true);
  }

  // Opens the window and its OpenGL 3.3 context, made current; with
  // a depth buffer of 24 bits at least, or 16 where that is refused.
  // Where the graphics driver gives no OpenGL 3.3 context at all, Mesa's
  // software renderer is asked for instead.
  void OpenGlWindow(const std::string& title, int w, int h, Uint32 flags) {
    window_ = nullptr;
    for (bool software : {false, true}) {
      if (software) {
        if (std::getenv("LIBGL_ALWAYS_SOFTWARE")) break;
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
      }
      for (int depth : {24, 16}) {
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depth);
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   w, h, flags);
        if (!window_) continue;
        context_ = SDL_GL_CreateContext(window_);
        if (context_) break;
        SDL_DestroyWindow(window_);
        window_ = nullptr;
      }
      if (window_) break;
    }
    if (!window_) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
      SdlFail("cannot open a window with an OpenGL 3.3 context");
    }
    SDL_GL_MakeCurrent(window_, context_);
    try {
      RequireGl33();
    } catch (...) {
      SDL_GL_DeleteContext(context_);
      SDL_DestroyWindow(window_);
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
      throw;
    }
  }

  // SDL's video with a window system behind it. An X server that has just
  // lost its last client resets and refuses connections for a moment, so a
  // display that is set is tried again for a second before giving up.
  static void StartVideo() {
    const auto giveUp = Clock::now() + std::chrono::seconds(1);
    for (;;) {
      if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        SdlFail("no display to show the game on");
      try {
        RequireVisibleDisplay();
        return;
      } catch (...) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display || Clock::now() > giveUp) throw;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }

  ~SdlWindow() override {
    mouse_.Unacquire();
    if (&TheDevice() == device_.get()) SetDevice(nullptr);
    device_.reset();
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

  bool PollEvent(WindowEvent& out) override {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          out = {WindowEventType::Close, 0, 0};
          return true;
        case SDL_KEYDOWN: {
          int key = VirtualKeyOfSdlKey(e.key.keysym.sym);
          if (!key) break;
          out = {WindowEventType::KeyDown, key, ShiftStateOfSdlMod(e.key.keysym.mod)};
          return true;
        }
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            mouse_.SetFocus(false);
            out = {WindowEventType::FocusLost, 0, 0};
            return true;
          }
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            mouse_.SetFocus(true);
            out = {WindowEventType::FocusGained, 0, 0};
            return true;
          }
          if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            FollowSize();
            out = {WindowEventType::Shown, 0, 0};
            return true;
          }
          if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
              e.window.event == SDL_WINDOWEVENT_RESTORED) {
            out = {WindowEventType::Shown, 0, 0};
            return true;
          }
          if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
            out = {WindowEventType::Close, 0, 0};
            return true;
          }
          break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
          mouse_.Feed(e);
          break;
        default:
          break;
      }
    }
    return false;
  }

  void Present() override { device_->Present(); }
  void WaitForNextFrame() override { pacer_->WaitForNextFrame(); }

  void FollowSize() {
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    device_->Resize(width_, height_);
  }

  void SetFrameCap(bool on) override { pacer_->SetCap(on); }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  MouseDevice& Mouse() override { return mouse_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  int width_ = 0, height_ = 0;
  std::unique_ptr<FramePacer> pacer_;
  std::unique_ptr<GlDevice> device_;
  SdlMouse mouse_;
};

}  // namespace

std::unique_ptr<Window> OpenWindow(const WindowOptions& options) {
  return std::make_unique<SdlWindow>(options);
}
