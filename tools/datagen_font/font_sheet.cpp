#include "tools/datagen_font/font_sheet.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "tools/datagen_common/glyph_painter.h"
#include "tools/datagen_common/theme.h"

namespace datagen {

namespace {

constexpr int kFirstCode = 32, kLastCode = 126;  // 127 stays an empty cell

// The drawn part of a cell, in pixels from the cell's top left corner.
constexpr float kDrawLeft = 0.05f * kFontCellWidth, kDrawRight = 0.95f * kFontCellWidth;
constexpr float kDrawTop = 0.05f * kFontCellHeight, kDrawBottom = kFontCellHeight;
constexpr float kMargin = 1.5f;

struct Extent {
  int top = INT_MIN, bottom = INT_MIN, width = 0;
};

// The largest ink extent over all printable characters at the current size.
Extent InkExtent(const GlyphPainter& painter) {
  Extent e;
  for (int code = kFirstCode; code <= kLastCode; ++code) {
    const Glyph g = painter.Render(char32_t(code));
    if (g.width == 0) continue;
    e.top = std::max(e.top, g.top);
    e.bottom = std::max(e.bottom, g.height - g.top);
    e.width = std::max(e.width, g.width);
  }
  return e;
}

}  // namespace

Image RenderFontSheet(const std::string& font_path) {
  GlyphPainter painter(font_path);
  // The largest size at which every character fits its cell.
  float ppem = 60;
  Extent ink;
  for (;; ppem -= 0.5f) {
    painter.SetSize(ppem, ppem * kFontStretch);
    ink = InkExtent(painter);
    if (ink.width <= kDrawRight - kDrawLeft - 2 * kMargin &&
        ink.top + ink.bottom <= kDrawBottom - kDrawTop - 2 * kMargin)
      break;
  }
  // One baseline for all cells: the ink block centred in the drawn part.
  const float spare = (kDrawBottom - kDrawTop) - float(ink.top + ink.bottom);
  const int baseline = int(std::lround(kDrawTop + spare / 2 + ink.top));

  Image sheet(kFontColumns * kFontCellWidth, kFontRows * kFontCellHeight, theme::kPanel);
  for (int code = kFirstCode; code <= kLastCode; ++code) {
    const int c = (code - 32) % kFontColumns, r = (code - 32) / kFontColumns;
    const Glyph g = painter.Render(char32_t(code));
    if (g.width == 0) continue;
    const float centre = c * kFontCellWidth + (kDrawLeft + kDrawRight) / 2;
    const int x0 = int(std::lround(centre - g.width / 2.0f));
    const int y0 = r * kFontCellHeight + baseline - g.top;
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x)
        sheet.Blend(x0 + x, y0 + y, theme::kCream, g.coverage[size_t(y) * g.width + x] / 255.0f);
  }
  return sheet;
}

}  // namespace datagen
