// zv_datagen_font OUTPUT.bmp [FONT_FILE]: writes the menu font sheet.
#include <cstdio>
#include <exception>

#include "tools/datagen_common/glyph_painter.h"
#include "tools/datagen_font/font_sheet.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s OUTPUT.bmp [FONT_FILE]\n", argv[0]);
    return 2;
  }
  try {
    const std::string font = argc == 3 ? argv[2] : datagen::DejaVuFont("DejaVuSansMono-Bold.ttf");
    datagen::RenderFontSheet(font).WriteBmp(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zv_datagen_font: %s\n", e.what());
    return 1;
  }
  return 0;
}
