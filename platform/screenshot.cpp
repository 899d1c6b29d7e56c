#include "platform/screenshot.h"

#include <algorithm>
#include <cctype>

#include "platform/bmp_file.h"
#include "platform/png_file.h"

void SaveScreenshot(Device& device, const std::string& file) {
  Image frame = device.ReadFrame();
  std::string lower = file;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower.size() >= 4 && lower.compare(lower.size() - 4, 4, ".bmp") == 0)
    WriteBmpFile(file, frame);
  else
    WritePngFile(file, frame);
}
