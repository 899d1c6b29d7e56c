#include <cmath>
#include <functional>

#include "tools/datagen_common/image.h"
#include "tools/datagen_common/noise.h"
#include "tools/datagen_common/paint.h"
#include "tools/datagen_textures/textures.h"

namespace datagen {

namespace {

// A square picture spans the whole board: the board shows cell (c, r) of
// 8 x 8 on square (c, r). Every cell is drawn as a slab of its own (shifted
// pattern, slightly different shade) with a bevelled rim, so that squares
// of one colour read as separate stones or tiles.
constexpr int kSize = 512, kCell = kSize / 8;

// Colour at pixel (x, y) of cell (c, r); `seed` differs per cell.
using Pattern = std::function<Rgb(float x, float y, uint32_t seed)>;

Image BoardPicture(const Pattern& pattern, float shade_spread) {
  Image image(kSize, kSize);
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      const uint32_t seed = uint32_t(r * 8 + c) * 7919u + 3;
      const float shade = 1 + (LatticeValue(c, r, 4242) - 0.5f) * shade_spread;
      for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x)
          image.Set(c * kCell + x, r * kCell + y, Scale(pattern(float(x), float(y), seed), shade));
      BevelRect(image, c * kCell, r * kCell, (c + 1) * kCell, (r + 1) * kCell, 3, 0.16f);
    }
  }
  return image;
}

// Marble: a base with winding veins; `vein` is their colour.
Pattern Marble(Rgb base, Rgb cloud, Rgb vein) {
  return [=](float x, float y, uint32_t seed) {
    const float u = x / kCell, v = y / kCell;
    const float turbulence = Fbm(u * 1.3f + 17, v * 1.3f, 1 << 20, 5, 0.5f, seed);
    const float angle = LatticeValue(int(seed), 1, 77) * 3.14159f;
    const float along = u * std::cos(angle) + v * std::sin(angle);
    const float wave = std::sin((along * 1.6f + turbulence * 2.4f) * 3.14159f);
    const float veins = std::pow(1 - std::abs(wave), 10.0f);
    const float clouds = Fbm(u * 2, v * 2 + 31, 1 << 20, 4, 0.5f, seed + 1);
    Rgb c = Mix(base, cloud, std::clamp(clouds * 1.6f - 0.5f, 0.0f, 1.0f));
    return Mix(c, vein, veins * 0.75f);
  };
}

// Wood: annual rings running along y with fine fibres; the grain turns by
// 90 degrees from cell to cell when `parquet` is set.
Pattern Wood(Rgb early, Rgb late, bool parquet) {
  return [=](float x, float y, uint32_t seed) {
    if (parquet && (seed / 7919u) % 2) std::swap(x, y);
    const float u = x / kCell, v = y / kCell;
    const float warp = Fbm(u * 1.5f, v * 0.4f, 1 << 20, 3, 0.5f, seed) * 2.5f;
    const float rings = u * 6 + warp + LatticeValue(int(seed), 2, 5) * 10;
    const float ring = rings - std::floor(rings);
    const float band = std::pow(ring, 3.0f);
    const float fibre = Fbm(u * 40, v * 2, 1 << 20, 2, 0.5f, seed + 9) - 0.5f;
    return Scale(Mix(early, late, band * 0.85f), 1 + fibre * 0.22f);
  };
}

// Fine-grained stone: speckles of a few mineral colours over a cloudy base.
Pattern Speckled(Rgb base, Rgb cloud, Rgb speck_a, Rgb speck_b, float density) {
  return [=](float x, float y, uint32_t seed) {
    const float u = x / kCell, v = y / kCell;
    Rgb c = Mix(base, cloud, Fbm(u * 2, v * 2, 1 << 20, 4, 0.55f, seed));
    const float s = LatticeValue(int(x), int(y), seed + 3);
    const float t = LatticeValue(int(x / 2), int(y / 2), seed + 4);
    if (t < density) c = Mix(c, speck_a, 0.5f);
    else if (s < density * 0.6f) c = Mix(c, speck_b, 0.45f);
    return Offset(c, (LatticeValue(int(x), int(y), seed + 5) - 0.5f) * 10);
  };
}

// Slate: thin layers running across with a cool sheen.
Pattern Slate(Rgb base, Rgb layer) {
  return [=](float x, float y, uint32_t seed) {
    const float u = x / kCell, v = y / kCell;
    const float layers = Fbm(u * 0.7f, v * 10, 1 << 20, 4, 0.6f, seed);
    const float cloud = Fbm(u * 2, v * 2, 1 << 20, 3, 0.5f, seed + 2) - 0.5f;
    return Scale(Mix(base, layer, std::clamp(layers * 1.8f - 0.6f, 0.0f, 1.0f)), 1 + cloud * 0.2f);
  };
}

// Ivory: warm, smooth, with faint crossing growth lines.
Pattern Ivory(Rgb base) {
  return [=](float x, float y, uint32_t seed) {
    const float u = x / kCell, v = y / kCell;
    const float lines = std::sin((u + v) * 18 + Fbm(u, v, 1 << 20, 3, 0.5f, seed) * 6) *
                        std::sin((u - v) * 18 + Fbm(u, v, 1 << 20, 3, 0.5f, seed + 1) * 6);
    const float cloud = Fbm(u * 2, v * 2, 1 << 20, 3, 0.5f, seed + 2) - 0.5f;
    return Scale(base, 1 + lines * 0.012f + cloud * 0.08f);
  };
}

}  // namespace

void WriteSquareTextures(const std::string& dir) {
  // Light squares, the lines of "whitefields.txt".
  BoardPicture(Marble(Hex(0xECE6DA), Hex(0xD9D2C4), Hex(0x8E8A84)), 0.06f)
      .WriteBmp(dir + "/light_marble.bmp");
  BoardPicture(Wood(Hex(0xE2C48E), Hex(0xC49A5C), true), 0.08f).WriteBmp(dir + "/light_maple.bmp");
  BoardPicture(Speckled(Hex(0xDCCFAE), Hex(0xCBBB94), Hex(0xB8A47C), Hex(0xF2EAD2), 0.05f), 0.06f)
      .WriteBmp(dir + "/light_limestone.bmp");
  BoardPicture(Ivory(Hex(0xF0E6CC)), 0.04f).WriteBmp(dir + "/light_ivory.bmp");
  // Dark squares, the lines of "blackfields.txt".
  BoardPicture(Marble(Hex(0x24352C), Hex(0x16221C), Hex(0xA8B8A8)), 0.10f)
      .WriteBmp(dir + "/dark_marble.bmp");
  BoardPicture(Wood(Hex(0x6A4227), Hex(0x3E2414), true), 0.10f).WriteBmp(dir + "/dark_walnut.bmp");
  BoardPicture(Slate(Hex(0x3A4048), Hex(0x2A2F36)), 0.10f).WriteBmp(dir + "/dark_slate.bmp");
  BoardPicture(Speckled(Hex(0x5A3230), Hex(0x3E2422), Hex(0x151212), Hex(0xC8A8A0), 0.18f), 0.08f)
      .WriteBmp(dir + "/dark_granite.bmp");
}

}  // namespace datagen
