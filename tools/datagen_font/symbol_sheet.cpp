#include "tools/datagen_font/symbol_sheet.h"

#include <cmath>

#include "tools/datagen_common/glyph_painter.h"

namespace datagen {

Image RenderSymbolSheet(const std::string& font_path) {
  // Outline symbols for White (U+2659 pawn down to U+2654 king), solid ones
  // for Black (U+265F pawn down to U+265A king).
  constexpr char32_t kWhitePawn = 0x2659, kBlackPawn = 0x265F;
  const Rgb lightDisc = Hex(0xF2EBD6), darkDisc = Hex(0x29211C);
  const Rgb darkInk = Hex(0x1F1A14), lightInk = Hex(0xF5F0E0);
  const Rgb rim = Hex(0xB89440);
  GlyphPainter painter(font_path);
  painter.SetSize(46, 46);
  Image sheet(6 * kSymbolCell, 2 * kSymbolCell, rim);
  for (int row = 0; row < 2; ++row) {
    const Rgb disc = row == 0 ? lightDisc : darkDisc;
    const Rgb ink = row == 0 ? darkInk : lightInk;
    for (int column = 0; column < 6; ++column) {
      const int x0 = column * kSymbolCell, y0 = row * kSymbolCell;
      // The disc with a thin gold rim; the corners keep the rim colour too,
      // since the game shows only the disc.
      const float c = kSymbolCell / 2.0f;
      for (int y = 0; y < kSymbolCell; ++y)
        for (int x = 0; x < kSymbolCell; ++x) {
          const float d = std::hypot(x + 0.5f - c, y + 0.5f - c);
          if (d < c - 4) sheet.Set(x0 + x, y0 + y, disc);
        }
      const char32_t code = (row == 0 ? kWhitePawn : kBlackPawn) - column;
      const Glyph g = painter.Render(code);
      const int gx = x0 + static_cast<int>(std::lround(c - g.width / 2.0f));
      const int gy = y0 + static_cast<int>(std::lround(c - g.height / 2.0f));
      for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
          sheet.Blend(gx + x, gy + y, ink, g.coverage[static_cast<size_t>(y) * g.width + x] / 255.0f);
    }
  }
  return sheet;
}

}  // namespace datagen
