#pragma once
// An RGB picture in memory with the few drawing operations the data
// generators need, written out as an uncompressed 24-bit BMP.

#include <cstdint>
#include <string>
#include <vector>

namespace datagen {

// A colour with components 0..255 kept as floats so that blending and
// shading do not lose precision before the final rounding.
struct Rgb {
  float r = 0, g = 0, b = 0;
};

Rgb Mix(Rgb a, Rgb b, float t);       // a for t = 0, b for t = 1
Rgb Scale(Rgb c, float f);            // every component times f
Rgb Offset(Rgb c, float d);           // every component plus d
Rgb Hex(uint32_t rrggbb);

class Image {
 public:
  Image(int width, int height, Rgb fill = {});

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Pixel access with (0, 0) at the top left; Get wraps around the edges,
  // Set and Blend ignore pixels outside the picture.
  Rgb Get(int x, int y) const;
  void Set(int x, int y, Rgb c);
  void Blend(int x, int y, Rgb c, float alpha);

  void FillRect(int x0, int y0, int x1, int y1, Rgb c);  // x1, y1 exclusive
  // Copies `part` with its top left corner at (x, y).
  void Paste(const Image& part, int x, int y);

  // Writes the picture as a bottom-up 24-bit BMP; throws on failure.
  void WriteBmp(const std::string& path) const;

 private:
  int width_, height_;
  std::vector<Rgb> pixels_;
};

}  // namespace datagen
