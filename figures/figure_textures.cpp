#include "figures/figure_textures.h"

#include "render/texture_table.h"

namespace zv {

FigureTextures FigureTextures::FromTable() {
  FigureTextures t;
  t.Haut = TextureByFileName("haut.bmp");
  t.Gruenbraun = TextureByFileName("gruenbraun.bmp");
  t.Gruen = TextureByFileName("gruen.bmp");
  t.Braun = TextureByFileName("braun.bmp");
  t.Grau = TextureByFileName("grau.bmp");
  t.Gelb = TextureByFileName("gelb.bmp");
  t.Hblau = TextureByFileName("hblau.bmp");
  t.Weiss = TextureByFileName("stdweiss.bmp");
  t.Schwarz = TextureByFileName("stdschwarz.bmp");
  return t;
}

}  // namespace zv
