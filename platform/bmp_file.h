#pragma once
// Our own reader and writer of Windows bitmap files, so textures load (and
// are checked) the same way with or without a display. Reads uncompressed
// 1, 4, 8, 16, 24 and 32-bit pictures, bottom-up or top-down; writes 24-bit.
// Errors throw std::runtime_error with a message naming the file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/image.h"

Image ReadBmpFile(const std::string& path);
// The same from the bytes of a file; `path` only names it in errors.
Image DecodeBmp(const std::vector<uint8_t>& bytes, const std::string& path);

struct ImageSize {
  int width = 0;
  int height = 0;
};
// Only the header: the picture's size in pixels, read from the first
// kBmpSizeBytes of the file.
ImageSize ReadBmpSize(const std::string& path);
inline constexpr std::size_t kBmpSizeBytes = 4096;
// The same from the start of a file's bytes; `path` only names it in errors.
ImageSize DecodeBmpSize(const std::vector<uint8_t>& start, const std::string& path);

void WriteBmpFile(const std::string& path, const Image& image);
