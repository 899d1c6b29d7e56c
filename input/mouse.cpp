/*
 * Keeps one process-wide MouseInput behind free functions. On first use it is built on a static
 * fake device; InitInput replaces it with one bound to the given device and applies the start
 * settings, and every other function forwards to the current instance through TheMouse.
 */
#include "input/mouse.h"

#include <memory>

#include "platform/clock.h"
#include "render/texture_table.h"

namespace {

FakeMouseDevice& StillMouse() {
  static FakeMouseDevice device;
  return device;
}

// The program's mouse follows the proportions of the device's picture.
std::unique_ptr<MouseInput> MakeMouse(MouseDevice& device) {
  auto mouse = std::make_unique<MouseInput>(device, zv::SecondsSinceMidnight);
  // Cursor movement is scaled by the picture's aspect as ScreenAspect reports it.
  mouse->SetAspectSource(ScreenAspect);
  return mouse;
}

std::unique_ptr<MouseInput>& Instance() {
  // Built on the first call, so the fake mouse exists before InitInput.
  static std::unique_ptr<MouseInput> mouse = MakeMouse(StillMouse());
  return mouse;
}

}  // namespace

void InitInput(MouseDevice& device) {
  // Replacing the instance drops any settings made on the fake mouse.
  Instance() = MakeMouse(device);
  MouseInput& mouse = TheMouse();
  // The settings below go to the new instance, after the device is acquired.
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
