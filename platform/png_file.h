#pragma once
// Writes a picture as a PNG file (RGB, or RGBA with `withAlpha`, 8 bits per
// channel). Throws std::runtime_error naming the file when it cannot be
// written.

#include <string>

#include "platform/image.h"

void WritePngFile(const std::string& path, const Image& image, bool withAlpha = false);
