#include "input/mouse.h"

#include <chrono>
#include <ctime>
#include <memory>

namespace {

// Seconds since local midnight, with millisecond resolution.
double SecondsSinceMidnight() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  double ms = static_cast<double>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + ms / 1000.0;
}

FakeMouseDevice& StillMouse() {
  static FakeMouseDevice device;
  return device;
}

std::unique_ptr<MouseInput>& Instance() {
  static std::unique_ptr<MouseInput> mouse =
      std::make_unique<MouseInput>(StillMouse(), SecondsSinceMidnight);
  return mouse;
}

}  // namespace

void InitInput(MouseDevice& device) {
  Instance() = std::make_unique<MouseInput>(device, SecondsSinceMidnight);
  MouseInput& mouse = TheMouse();
  device.Acquire();
  mouse.SetClickTime(0.2f);
  mouse.SetDoubleClickTime(0.3f);
  mouse.SetSensitivity(0.004f);
}

MouseInput& TheMouse() { return *Instance(); }

void PollMouse() { TheMouse().PollMouse(); }
float MouseX() { return TheMouse().MouseX(); }
float MouseY() { return TheMouse().MouseY(); }
int16_t ClickCount() { return TheMouse().ClickCount(); }
void NextClick(float& x, float& y, int16_t& is_double, int16_t& button) {
  TheMouse().NextClick(x, y, is_double, button);
}
void SetClickTime(float seconds) { TheMouse().SetClickTime(seconds); }
