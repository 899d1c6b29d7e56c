/*
 * Holds one FreeType library and one face per painter: the constructor opens them, the destructor
 * releases them, and SetSize must be called before glyphs have the wanted size. Render rasterises
 * one character into an 8-bit coverage grid. TextWidth and Draw walk a string adding up advances,
 * Draw blending each glyph's coverage into an Image. Every character is rendered afresh on each
 * call.
 */
#include "tools/datagen_common/glyph_painter.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace datagen {

struct GlyphPainter::Library {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

GlyphPainter::GlyphPainter(const std::string& font_path) : lib_(std::make_unique<Library>()) {
  if (FT_Init_FreeType(&lib_->library) != 0) throw std::runtime_error("cannot start FreeType");
  if (FT_New_Face(lib_->library, font_path.c_str(), 0, &lib_->face) != 0) {
    // The library is released here because the destructor does not run when the constructor
    // throws.
    FT_Done_FreeType(lib_->library);
    throw std::runtime_error("cannot read the font " + font_path);
  }
}

GlyphPainter::~GlyphPainter() {
  FT_Done_Face(lib_->face);
  FT_Done_FreeType(lib_->library);
}

void GlyphPainter::SetSize(float x_ppem, float y_ppem) {
  // Sizes are in 26.6 fixed point (times 64, so 12.5 becomes 800); at 72 dpi one point is one
  // pixel, so the values are pixels per em.
  FT_Set_Char_Size(lib_->face, FT_F26Dot6(std::lround(x_ppem * 64)),
                   FT_F26Dot6(std::lround(y_ppem * 64)), 72, 72);
}

Glyph GlyphPainter::Render(char32_t code) const {
  Glyph glyph;
  if (FT_Load_Char(lib_->face, FT_ULong(code), FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0)
    return glyph;
  const FT_GlyphSlot slot = lib_->face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  glyph.width = int(bitmap.width);
  glyph.height = int(bitmap.rows);
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  // The advance is 26.6 fixed point too, turned into pixels.
  glyph.advance = float(slot->advance.x) / 64.0f;
  glyph.coverage.resize(size_t(glyph.width) * glyph.height);
  for (int y = 0; y < glyph.height; ++y)
    for (int x = 0; x < glyph.width; ++x)
      glyph.coverage[size_t(y) * glyph.width + x] = bitmap.buffer[y * bitmap.pitch + x];
  return glyph;
}

float GlyphPainter::TextWidth(const std::u32string& text) const {
  float width = 0;
  for (char32_t c : text) width += Render(c).advance;
  return width;
}

float GlyphPainter::Draw(Image& image, const std::u32string& text, float x, int y,
                         Rgb colour) const {
  for (char32_t c : text) {
    const Glyph g = Render(c);
    // The pen x is rounded to a whole pixel; top counts upwards, so it is subtracted from the
    // baseline y.
    const int gx = int(std::lround(x)) + g.left, gy = y - g.top;
    for (int py = 0; py < g.height; ++py)
      for (int px = 0; px < g.width; ++px)
        image.Blend(gx + px, gy + py, colour, g.coverage[size_t(py) * g.width + px] / 255.0f);
    x += g.advance;
  }
  return x;
}

std::string DejaVuFont(const std::string& file_name) {
  // The folders are tried in order and the first one holding the file wins.
  for (const char* dir : {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/",
                          "/usr/local/share/fonts/dejavu/"}) {
    const std::string path = std::string(dir) + file_name;
    if (std::filesystem::exists(path)) return path;
  }
  throw std::runtime_error("font " + file_name +
                           " not found: install the Debian package fonts-dejavu-core");
}

}  // namespace datagen
