#pragma once
// The shared textures the figures are dressed in, looked up by file name in
// the texture table once per built figure (empty references, drawn
// untextured, before the table is loaded).
#include "platform/texture.h"

namespace zv {

struct FigureTextures {
  TextureRef Haut;        // "haut.bmp", skin
  TextureRef Gruenbraun;  // "gruenbraun.bmp", Human clothing
  TextureRef Gruen;       // "gruen.bmp"
  TextureRef Braun;       // "braun.bmp"
  TextureRef Grau;        // "grau.bmp"
  TextureRef Gelb;        // "gelb.bmp"
  TextureRef Hblau;       // "hblau.bmp"
  TextureRef Weiss;       // "stdweiss.bmp"
  TextureRef Schwarz;     // "stdschwarz.bmp"

  static FigureTextures FromTable();
};

}  // namespace zv
