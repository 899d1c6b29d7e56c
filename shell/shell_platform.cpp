/*
 * Hands out queued test events oldest first and counts frames presented on the device.
 */
#include "shell/shell_platform.h"

#include "platform/device.h"

bool HeadlessPlatform::PollEvent(WindowEvent& event) {
  if (Events.empty()) return false;
  event = Events.front();
  Events.pop_front();
  return true;
}

void HeadlessPlatform::Present() {
  TheDevice().Present();
  ++Frames;
}
