#include "figures/figure_textures.h"

#include <array>
#include <memory>

#include "render/texture_table.h"

namespace zv {
namespace {

// The figures' textures of one side as the texture table held them when
// they were last looked up. Looking them up by name costs more than a whole
// arm, and a figure is built every frame while it moves, so they are kept
// as weak references, which keep no texture alive: the table's green
// texture tells whether the table is still the one they came from, and a
// reference that has gone stale (a table released, perhaps another loaded
// where the old green one was) sends them to be looked up again.
struct KeptTextures {
  const Texture* table = nullptr;
  std::array<std::weak_ptr<Texture>, 15> kept;
  std::array<bool, 15> present{};
};

TextureRef SideTexture(const char* file, const TextureRef& fallback) {
  TextureRef t = TextureByFileName(file);
  return t ? t : fallback;
}

std::array<TextureRef*, 15> Fields(FigureTextures& t) {
  return {&t.Haut, &t.Gruenbraun, &t.Gruen,   &t.Braun, &t.Grau,  &t.Gelb, &t.Hblau, &t.Rot,
          &t.Weiss, &t.Schwarz,   &t.Cloth,   &t.Hair,  &t.Scales, &t.Metal, &t.Gold};
}

FigureTextures LookUp(bool white) {
  FigureTextures t;
  // The plain colours by their colour index, a cheaper look-up than by name.
  t.Haut = TextureByFileName("haut.bmp");
  t.Gruenbraun = TextureByFileName("gruenbraun.bmp");
  t.Gruen = TextureByColorIndex(2);
  t.Braun = TextureByColorIndex(6);
  t.Grau = TextureByColorIndex(7);
  t.Gelb = TextureByColorIndex(14);
  t.Hblau = TextureByColorIndex(9);
  t.Rot = TextureByColorIndex(12);
  t.Weiss = TextureByColorIndex(15);
  t.Schwarz = TextureByColorIndex(0);
  t.Cloth = SideTexture(white ? "tuchhell.bmp" : "tuchdunkel.bmp", t.Gruenbraun);
  t.Hair = SideTexture(white ? "haarhell.bmp" : "haardunkel.bmp", t.Gruen);
  t.Scales = SideTexture(white ? "riduhell.bmp" : "ridudunkel.bmp", t.Gruen);
  t.Metal = SideTexture(white ? "metallhell.bmp" : "metalldunkel.bmp", t.Grau);
  t.Gold = SideTexture(white ? "goldhell.bmp" : "golddunkel.bmp", t.Gelb);
  return t;
}

}  // namespace

FigureTextures FigureTextures::FromTable(bool white) {
  thread_local KeptTextures kept[2];
  KeptTextures& k = kept[white ? 0 : 1];
  const TextureRef green = TextureByColorIndex(2);
  if (green && green.get() == k.table) {
    FigureTextures t;
    const std::array<TextureRef*, 15> fields = Fields(t);
    bool whole = true;
    for (size_t i = 0; i < fields.size() && whole; ++i) {
      *fields[i] = k.kept[i].lock();
      whole = (*fields[i] != nullptr) == k.present[i];
    }
    if (whole) return t;
  }
  FigureTextures t = LookUp(white);
  const std::array<TextureRef*, 15> fields = Fields(t);
  k.table = green.get();
  for (size_t i = 0; i < fields.size(); ++i) {
    k.kept[i] = *fields[i];
    k.present[i] = *fields[i] != nullptr;
  }
  return t;
}

}  // namespace zv
