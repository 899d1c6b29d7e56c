// zv_datagen_font OUTPUT.bmp [FONT_FILE]: writes the menu font sheet.
// zv_datagen_font --symbols OUTPUT.bmp [FONT_FILE]: writes the chess symbols.
#include <cstdio>
#include <exception>
#include <string>

#include "tools/datagen_common/glyph_painter.h"
#include "tools/datagen_font/font_sheet.h"
#include "tools/datagen_font/symbol_sheet.h"

int main(int argc, char** argv) {
  // --symbols counts only as the first argument and moves the output path to the next one.
  const bool symbols = argc > 1 && std::string(argv[1]) == "--symbols";
  const int first = symbols ? 2 : 1;
  // Exactly one output path and at most one font file must follow.
  if (argc < first + 1 || argc > first + 2) {
    std::fprintf(stderr, "usage: %s [--symbols] OUTPUT.bmp [FONT_FILE]\n", argv[0]);
    return 2;
  }
  try {
    const std::string output = argv[first];
    if (symbols) {
      // Without a font file, the symbol sheet uses DejaVuSans.ttf and the letter sheet
      // DejaVuSansMono-Bold.ttf, both through DejaVuFont.
      const std::string font = argc == first + 2 ? argv[first + 1] : datagen::DejaVuFont("DejaVuSans.ttf");
      datagen::RenderSymbolSheet(font).WriteBmp(output);
    } else {
      const std::string font = argc == first + 2 ? argv[first + 1] : datagen::DejaVuFont("DejaVuSansMono-Bold.ttf");
      datagen::RenderFontSheet(font).WriteBmp(output);
    }
  } catch (const std::exception& e) {
    // Failures while rendering or writing exit with 1, usage errors with 2.
    std::fprintf(stderr, "zv_datagen_font: %s\n", e.what());
    return 1;
  }
  return 0;
}
