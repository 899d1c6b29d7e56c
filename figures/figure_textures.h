#pragma once
// The shared textures the figures are dressed in, looked up by file name in
// the texture table once per built figure (empty references, drawn
// untextured, before the table is loaded).
//
// The side colours tell White from Black at a glance: White's figures wear
// light cloth, fair hair, pale skin (Ridu) and bright metal, Black's dark
// cloth, dark hair, deep green skin and blackened metal. Where the table
// lacks a side texture the army's own colour stands in (clothing
// "gruenbraun.bmp", hair and Ridu skin "gruen.bmp", metal "grau.bmp", gold
// "gelb.bmp").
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
  TextureRef Rot;         // "rot.bmp"
  TextureRef Weiss;       // "stdweiss.bmp"
  TextureRef Schwarz;     // "stdschwarz.bmp"

  // The side's colours.
  TextureRef Cloth;  // Human clothing
  TextureRef Hair;   // Human hair
  TextureRef Scales; // the Ridu's skin
  TextureRef Metal;  // helmets, shield rims
  TextureRef Gold;   // crowns, diadems, trims

  static FigureTextures FromTable(bool white = true);
};

}  // namespace zv
