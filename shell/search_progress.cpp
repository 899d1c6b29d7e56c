// The picture of an engine's search in mode 3: nine nested square rings on
// the board drawn as thin red tracks, along which green tubes grow with the
// search's progress, and a banner naming the engine that thinks.

#include "menu/menu.h"
#include "render/field_collection.h"
#include "render/texture_table.h"
#include "render/tube.h"
#include "shell/form.h"

void Form1::DrawSearchProgress() {
  float p = CurrentPlayer().Engine->SearchProgress();
  TextureRef red = TextureByFileName("rot.bmp"), green = TextureByFileName("gruen.bmp");
  DrawFieldCollection rings;
  for (int i = 0; i <= 8; ++i) {
    float a = static_cast<float>(i), b = static_cast<float>(8 - i), side = b - a;
    if (side == 0) continue;  // the innermost ring is a point
    AddTube(rings, {a, 0, a}, 0.02f, {b, 0, a}, 0.02f, red, 6, 6);
    AddTube(rings, {a, 0, a}, 0.05f, {a + p * side, 0, a}, 0.05f, green, 6, 6);
    AddTube(rings, {a, 0, b}, 0.02f, {a, 0, a}, 0.02f, red, 6, 6);
    AddTube(rings, {a, 0, b}, 0.05f, {a, 0, b - p * side}, 0.05f, green, 6, 6);
  }
  rings.Draw();
  if (banner_) {
    // Its geometry is built again only for another strip, view or window.
    const MenuLook look = LookOfMenu(*banner_);
    const ViewVector e = View.Eye(), d = View.ViewDirection();
    const bool rebuild = look != bannerBuilt_;
    bannerBuilt_ = look;
    banner_->Draw(e, d, {0, 1, 0}, rebuild);
  }
}
