/*
 * Reads the device's frame and writes it as a bitmap when the name, passed through LowerText, ends
 * in ".bmp", else as a PNG.
 */
#include "platform/screenshot.h"

#include "platform/bmp_file.h"
#include "platform/png_file.h"
#include "text/text.h"

void SaveScreenshot(Device& device, const std::string& file) {
  Image frame = device.ReadFrame();
  const std::string lower = zv::LowerText(file);
  if (lower.size() >= 4 && lower.compare(lower.size() - 4, 4, ".bmp") == 0)
    WriteBmpFile(file, frame);
  else
    WritePngFile(file, frame);
}
