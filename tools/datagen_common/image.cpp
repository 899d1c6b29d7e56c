/*
 * Keeps a picture as float colours, row by row from the top. Get wraps coordinates while Set and
 * Blend drop pixels outside, so FillRect, Paste and glyph drawing may run over the edges. WriteBmp
 * builds the whole file in memory and then writes it in one go.
 */
#include "tools/datagen_common/image.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace datagen {

Rgb Mix(Rgb a, Rgb b, float t) {
  // Nothing is clamped: a t outside 0..1 extrapolates, and components outside 0..255 survive until
  // ToByte clamps them.
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Scale(Rgb c, float f) { return {c.r * f, c.g * f, c.b * f}; }

Rgb Offset(Rgb c, float d) { return {c.r + d, c.g + d, c.b + d}; }

Rgb Hex(uint32_t rrggbb) {
  // For example 0x336699 gives (51, 102, 153).
  return {float((rrggbb >> 16) & 255), float((rrggbb >> 8) & 255), float(rrggbb & 255)};
}

Image::Image(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(size_t(width) * height, fill) {}

Rgb Image::Get(int x, int y) const {
  // The second modulo makes negative coordinates wrap too: x = -1 in a picture 8 wide gives -1,
  // then 7.
  x = ((x % width_) + width_) % width_;
  y = ((y % height_) + height_) % height_;
  return pixels_[size_t(y) * width_ + x];
}

void Image::Set(int x, int y, Rgb c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[size_t(y) * width_ + x] = c;
}

void Image::Blend(int x, int y, Rgb c, float alpha) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Rgb& p = pixels_[size_t(y) * width_ + x];
  // The alpha is clamped, so coverage above 1 or below 0 cannot overshoot.
  p = Mix(p, c, std::clamp(alpha, 0.0f, 1.0f));
}

void Image::FillRect(int x0, int y0, int x1, int y1, Rgb c) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) Set(x, y, c);
}

void Image::Paste(const Image& part, int x, int y) {
  for (int py = 0; py < part.Height(); ++py)
    for (int px = 0; px < part.Width(); ++px) Set(x + px, y + py, part.Get(px, py));
}

namespace {

void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

uint8_t ToByte(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 255.0f))); }

}  // namespace

void Image::WriteBmp(const std::string& path) const {
  // BMP rows are padded to a multiple of four bytes: a picture 5 wide needs 15 bytes and gets 16.
  const uint32_t row = (uint32_t(width_) * 3 + 3) & ~3u;
  const uint32_t data_size = row * uint32_t(height_);
  std::vector<uint8_t> out;
  // 54 bytes are the 14-byte file header and the 40-byte info header.
  out.reserve(54 + data_size);
  out.push_back('B');
  out.push_back('M');
  PutLe(out, 54 + data_size, 4);  // file size
  PutLe(out, 0, 4);               // reserved
  PutLe(out, 54, 4);              // offset of the pixels
  PutLe(out, 40, 4);              // BITMAPINFOHEADER
  PutLe(out, uint32_t(width_), 4);
  PutLe(out, uint32_t(height_), 4);  // positive: bottom-up rows
  PutLe(out, 1, 2);                  // planes
  PutLe(out, 24, 2);                 // bits per pixel
  PutLe(out, 0, 4);                  // no compression
  PutLe(out, data_size, 4);
  PutLe(out, 3780, 4);  // 96 dots per inch, as pixels per metre
  PutLe(out, 3780, 4);
  PutLe(out, 0, 4);
  PutLe(out, 0, 4);
  // The picture is written bottom row first, each pixel as blue, green, red.
  for (int y = height_ - 1; y >= 0; --y) {
    const size_t start = out.size();
    for (int x = 0; x < width_; ++x) {
      const Rgb& p = pixels_[size_t(y) * width_ + x];
      out.push_back(ToByte(p.b));
      out.push_back(ToByte(p.g));
      out.push_back(ToByte(p.r));
    }
    // Zero bytes fill each row up to its padded length.
    out.resize(start + row, 0);
  }
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
  if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace datagen
