#include "figures/figure_textures.h"

#include "render/texture_table.h"

namespace zv {
namespace {

TextureRef SideTexture(const char* file, const TextureRef& fallback) {
  TextureRef t = TextureByFileName(file);
  return t ? t : fallback;
}

}  // namespace

FigureTextures FigureTextures::FromTable(bool white) {
  FigureTextures t;
  t.Haut = TextureByFileName("haut.bmp");
  t.Gruenbraun = TextureByFileName("gruenbraun.bmp");
  t.Gruen = TextureByFileName("gruen.bmp");
  t.Braun = TextureByFileName("braun.bmp");
  t.Grau = TextureByFileName("grau.bmp");
  t.Gelb = TextureByFileName("gelb.bmp");
  t.Hblau = TextureByFileName("hblau.bmp");
  t.Rot = TextureByFileName("rot.bmp");
  t.Weiss = TextureByFileName("stdweiss.bmp");
  t.Schwarz = TextureByFileName("stdschwarz.bmp");
  t.Cloth = SideTexture(white ? "tuchhell.bmp" : "tuchdunkel.bmp", t.Gruenbraun);
  t.Hair = SideTexture(white ? "haarhell.bmp" : "haardunkel.bmp", t.Gruen);
  t.Scales = SideTexture(white ? "riduhell.bmp" : "ridudunkel.bmp", t.Gruen);
  t.Metal = SideTexture(white ? "metallhell.bmp" : "metalldunkel.bmp", t.Grau);
  t.Gold = SideTexture(white ? "goldhell.bmp" : "golddunkel.bmp", t.Gelb);
  return t;
}

}  // namespace zv
