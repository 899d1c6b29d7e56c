#pragma once
// Draws characters of a TrueType font into pictures through FreeType, with
// separate horizontal and vertical sizes so that text can be drawn
// pre-stretched for surfaces that the game shows squeezed.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tools/datagen_common/image.h"

namespace datagen {

// One rendered character: coverage 0..255 per pixel, placed relative to the
// pen position on the baseline (left to the right, top upwards).
struct Glyph {
  int width = 0, height = 0;
  int left = 0, top = 0;
  float advance = 0;
  std::vector<uint8_t> coverage;
};

class GlyphPainter {
 public:
  // Throws std::runtime_error naming the file when the font cannot be read.
  explicit GlyphPainter(const std::string& font_path);
  ~GlyphPainter();
  GlyphPainter(const GlyphPainter&) = delete;
  GlyphPainter& operator=(const GlyphPainter&) = delete;

  // Size in pixels per em, horizontally and vertically.
  void SetSize(float x_ppem, float y_ppem);
  Glyph Render(char32_t code) const;

  // Width of a text in pixels at the current size.
  float TextWidth(const std::u32string& text) const;

  // Draws the text with its baseline starting at (x, y) and returns the
  // pen position after it.
  float Draw(Image& image, const std::u32string& text, float x, int y, Rgb colour) const;

 private:
  struct Library;
  std::unique_ptr<Library> lib_;
};

// Full path of a font file of the DejaVu family installed on the system;
// throws when it is not installed.
std::string DejaVuFont(const std::string& file_name);

}  // namespace datagen
