#pragma once
// Saves what the device has drawn: ".bmp" names get a bitmap, anything else
// a PNG. Throws std::runtime_error naming the file when it cannot be written.

#include <string>

#include "platform/device.h"

void SaveScreenshot(Device& device, const std::string& file);
