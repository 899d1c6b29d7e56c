#pragma once
// A picture in memory: 32-bit 0xAARRGGBB pixels, rows from the top. Used for
// texture uploads (scaled to the asked size, with a mip chain) and for frames
// read back from the device (screenshots).

#include <cstddef>
#include <cstdint>
#include <vector>

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // width * height, row-major from the top

  Image() = default;
  Image(int w, int h, uint32_t fill = 0xFF000000u)
      : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}

  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Resamples to width x height: area averaging where the picture shrinks,
// linear interpolation where it grows.
Image ScaleImage(const Image& source, int width, int height);

// The full mip chain: level 0 is `top`, each next level halves both sides
// (never below 1) by averaging, down to 1x1.
std::vector<Image> BuildMipChain(Image top);
