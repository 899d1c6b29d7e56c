#include <algorithm>
#include <cmath>

#include "tools/datagen_common/image.h"
#include "tools/datagen_common/noise.h"
#include "tools/datagen_common/paint.h"
#include "tools/datagen_textures/textures.h"

namespace datagen {

namespace {

// The ground picture is stretched once over 14 x 14 squares (the board and
// a margin of 3 on each side), so one square is about 37 pixels.
constexpr int kSize = 512;

Image Lawn() {
  Image image(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float u = float(x) / kSize, v = float(y) / kSize;
      const float patches = Fbm(u * 6, v * 6, 6, 5, 0.55f, 301);
      Rgb c = Mix(Hex(0x3E6B2A), Hex(0x6E9A3C), patches);
      // Blades: short streaks slightly darker or lighter.
      const float blade = Fbm(u * 180, v * 40, 1 << 20, 2, 0.5f, 302);
      c = Scale(c, 0.82f + blade * 0.36f);
      image.Set(x, y, c);
    }
  }
  Rng rng(303);
  for (int i = 0; i < 400; ++i) {  // a sprinkle of small flowers and clover
    const int x = rng.Int(0, kSize - 1), y = rng.Int(0, kSize - 1);
    const Rgb petal = rng.Uniform() < 0.7f ? Hex(0xF4F1E4) : Hex(0xE9D45A);
    image.Blend(x, y, petal, 0.85f);
    image.Blend(x + 1, y, petal, 0.4f);
    image.Blend(x, y + 1, petal, 0.4f);
  }
  return image;
}

Image Sand() {
  Image image(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float u = float(x) / kSize, v = float(y) / kSize;
      const float warp = Fbm(u * 4, v * 4, 4, 3, 0.5f, 401);
      const float ripple = std::sin((v * 60 + u * 8 + warp * 9) * 3.14159f);
      const float tone = Fbm(u * 5, v * 5, 5, 4, 0.5f, 402);
      Rgb c = Mix(Hex(0xC9A872), Hex(0xE6CF9C), tone);
      c = Scale(c, 1 + ripple * 0.05f);
      c = Offset(c, (LatticeValue(x, y, 403) - 0.5f) * 26);  // grains
      image.Set(x, y, c);
    }
  }
  return image;
}

// Stones from a cellular pattern: each cell a stone of its own shade,
// mortar or soil where two cells meet.
Image Stones(int cells, Rgb stone_a, Rgb stone_b, Rgb joint, float joint_width, uint32_t seed) {
  Image image(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float u = float(x) / kSize, v = float(y) / kSize;
      const Cellular cell = CellularAt(u, v, cells, cells, seed);
      const float edge = cell.f2 - cell.f1;
      const float shade = LatticeValue(int(cell.id & 0xFFFF), int(cell.id >> 16), seed + 1);
      Rgb c = Mix(stone_a, stone_b, shade);
      c = Scale(c, 0.9f + Fbm(u * 24, v * 24, 24, 3, 0.5f, seed + 2) * 0.2f);
      // Rounded stone: darker towards its rim, the joint itself in between.
      c = Scale(c, 0.8f + 0.2f * std::clamp(edge / (joint_width * 3), 0.0f, 1.0f));
      const float j = std::clamp((joint_width - edge) / (joint_width * 0.5f), 0.0f, 1.0f);
      c = Mix(c, joint, j);
      image.Set(x, y, Offset(c, (LatticeValue(x, y, seed + 3) - 0.5f) * 10));
    }
  }
  return image;
}

}  // namespace

void WriteGroundTextures(const std::string& dir) {
  Lawn().WriteBmp(dir + "/ground_lawn.bmp");
  Sand().WriteBmp(dir + "/ground_sand.bmp");
  Stones(14, Hex(0x8C8678), Hex(0xADA58F), Hex(0x4A4438), 0.08f, 501)
      .WriteBmp(dir + "/ground_flagstones.bmp");
  Stones(56, Hex(0x8A8174), Hex(0xC4BAA8), Hex(0x3C362E), 0.12f, 601)
      .WriteBmp(dir + "/ground_gravel.bmp");
}

}  // namespace datagen
