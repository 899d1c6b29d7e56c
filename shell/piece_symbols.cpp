#include "shell/piece_symbols.h"

#include <cmath>
#include <cstdlib>
#include <exception>

#include "menu/texture_cache.h"
#include "render/vectors.h"
#include "shell/figure_picking.h"

namespace {

constexpr float kRadius = 0.22f;    // of the disc, in squares
constexpr float kAbove = 0.3f;      // from the top of the figure to the disc's centre
constexpr int kCorners = 12;        // of the polygon standing for the disc
constexpr float kPi = 3.14159265f;

}  // namespace

DrawFieldCollection PieceSymbols::Discs(const zv::SquareTable& shown,
                                        const zv::AnimationRecords& records,
                                        const Vector3& direction) {
  DrawFieldCollection discs;
  if (!loaded_) {
    loaded_ = true;
    try {
      texture_ = LoadMenuTexture("symbols.bmp", 384, 128);
    } catch (const std::exception&) {
      // Without the picture there are no symbols.
    }
  }
  if (!texture_) return discs;
  // The disc lies in the plane facing the eye: across it the screen's right,
  // up it the screen's up.
  const Vector3 forward = ScaledToLength(direction, 1);
  const Vector3 right = ScaledToLength(CrossProduct({0, 1, 0}, forward), 1);
  const Vector3 up = CrossProduct(forward, right);
  TexturedItem item;
  item.Texture = texture_;
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y) {
      const int code = shown[x][y];
      if (code == 0 || records.At(x, y).Mode != zv::kModeAtRest) continue;
      const int piece = std::abs(code);
      const Vector3 centre{x + 0.5f, FigureHeight(code) + kAbove, y + 0.5f};
      // The symbol's cell in the sheet: six columns, White's row on top.
      const float u0 = (piece - 1) / 6.0f, v0 = code > 0 ? 0.0f : 0.5f;
      const float cu = u0 + 1 / 12.0f, cv = v0 + 0.25f;
      auto corner = [&](int k) {
        const float a = 2 * kPi * k / kCorners;
        const float s = std::sin(a), c = std::cos(a);
        const Vector3 p = centre + (kRadius * c) * right + (kRadius * s) * up;
        // The picture's rows run downwards, the disc's up upwards.
        return TexturedVertex{p.x, p.y, p.z, cu + c / 12.0f * 0.88f, cv - s / 4.0f * 0.88f};
      };
      const TexturedVertex middle{centre.x, centre.y, centre.z, cu, cv};
      for (int k = 0; k < kCorners; ++k) item.List.insert(item.List.end(), {middle, corner(k), corner(k + 1)});
    }
  discs.AddItem(std::move(item));
  return discs;
}
