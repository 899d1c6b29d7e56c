#include <cmath>

#include "tools/datagen_common/image.h"
#include "tools/datagen_common/noise.h"
#include "tools/datagen_textures/textures.h"

namespace datagen {

namespace {

// One texture of the table: its colour and the kind of grain it carries.
enum class Grain { kMottled, kCloth, kBrushed, kSkin };

struct ColourTexture {
  const char* file;
  uint32_t colour;
  Grain grain;
  float strength;  // how far the grain moves the brightness, 0..1
};

// Colour indices: gruen 2, braun 6, grau 7, gelb 14, hblau 9, rot 12,
// hgruen 10; haut and gruenbraun are taken by file name only.
const ColourTexture kTable[] = {
    {"gruen.bmp", 0x2F7A36, Grain::kMottled, 0.11f},
    {"braun.bmp", 0x422B1B, Grain::kBrushed, 0.07f},
    {"grau.bmp", 0xA8ABAF, Grain::kBrushed, 0.12f},
    {"gelb.bmp", 0xE3BC3A, Grain::kMottled, 0.07f},
    {"hblau.bmp", 0x5C9BE6, Grain::kCloth, 0.12f},
    {"rot.bmp", 0xD2402F, Grain::kCloth, 0.12f},
    {"hgruen.bmp", 0x74D266, Grain::kMottled, 0.09f},
    {"haut.bmp", 0xE8BE9C, Grain::kSkin, 0.07f},
    {"gruenbraun.bmp", 0x66642E, Grain::kCloth, 0.16f},
    // Marks on the board: the last move's squares, a king in check, the
    // squares the selected piece may move to.
    {"mark_move.bmp", 0xE6C65A, Grain::kMottled, 0.05f},
    {"mark_check.bmp", 0xE8261C, Grain::kMottled, 0.06f},
    {"mark_target.bmp", 0x2EC4A0, Grain::kMottled, 0.06f},
};

// The figures' colours of each side: White's light, Black's dark, so the two
// sides tell apart at a glance whatever armies meet. 64 x 64 is plenty for
// surfaces this small on screen.
const ColourTexture kSideTable[] = {
    {"tuchhell.bmp", 0xD8DEE8, Grain::kCloth, 0.10f},      // white-blue cloth
    {"tuchdunkel.bmp", 0x2C2E3C, Grain::kCloth, 0.16f},    // charcoal cloth
    {"haarhell.bmp", 0xD6BC7C, Grain::kMottled, 0.10f},    // fair hair
    {"haardunkel.bmp", 0x2A1F18, Grain::kMottled, 0.12f},  // dark hair
    {"riduhell.bmp", 0xB2DAA0, Grain::kMottled, 0.09f},    // pale green skin
    {"ridudunkel.bmp", 0x1E4526, Grain::kMottled, 0.12f},  // deep green skin
    {"metallhell.bmp", 0xDCE0E6, Grain::kBrushed, 0.08f},  // bright steel
    {"metalldunkel.bmp", 0x3C404A, Grain::kBrushed, 0.12f},  // blackened steel
    {"goldhell.bmp", 0xF4CE48, Grain::kBrushed, 0.07f},    // gold
    {"golddunkel.bmp", 0x9C6E1C, Grain::kBrushed, 0.09f},  // old gold
};

constexpr int kSize = 128;
constexpr int kSideSize = 64;

// Brightness factor around 1 at pixel (x, y) of a picture `size` wide; all
// patterns tile.
float GrainAt(Grain grain, int x, int y, uint32_t seed, int size = kSize) {
  const float u = float(x) / size * 8, v = float(y) / size * 8;
  const float fine = LatticeValue(x, y, seed + 99) - 0.5f;
  switch (grain) {
    case Grain::kMottled:
      return 1 + (Fbm(u, v, 8, 4, 0.55f, seed) - 0.5f) * 1.6f + fine * 0.25f;
    case Grain::kCloth: {
      // Warp and weft: fine alternating threads plus some unevenness.
      const float weave = ((x / 2 + y / 2) % 2 ? 0.5f : -0.5f);
      return 1 + weave * 0.3f + (Fbm(u, v, 8, 3, 0.5f, seed) - 0.5f) + fine * 0.3f;
    }
    case Grain::kBrushed: {
      // Long streaks along x: noise stretched 16 times.
      const float streak = Fbm(u / 8, float(y) / size * 64, 64, 3, 0.5f, seed) - 0.5f;
      return 1 + streak * 1.4f + (Fbm(u, v, 8, 3, 0.5f, seed + 5) - 0.5f) * 0.6f + fine * 0.2f;
    }
    case Grain::kSkin:
      return 1 + (Fbm(u, v, 8, 3, 0.5f, seed) - 0.5f) + fine * 0.15f;
  }
  return 1;
}

void WriteGrained(const std::string& dir, const ColourTexture& t, int size, uint32_t seed) {
  Image image(size, size);
  const Rgb base = Hex(t.colour);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      image.Set(x, y, Scale(base, 1 + (GrainAt(t.grain, x, y, seed, size) - 1) * t.strength * 2));
  image.WriteBmp(dir + "/" + t.file);
}

}  // namespace

void WriteColourTextures(const std::string& dir) {
  uint32_t seed = 11;
  for (const ColourTexture& t : kTable) {
    WriteGrained(dir, t, kSize, seed);
    seed += 17;
  }
  for (const ColourTexture& t : kSideTable) {
    WriteGrained(dir, t, kSideSize, seed);
    seed += 17;
  }
  // The two 2 x 2 textures: black and white with the faintest unevenness.
  Image black(2, 2, Hex(0x141414)), white(2, 2, Hex(0xF4F4F2));
  black.Set(1, 0, Hex(0x101010));
  black.Set(0, 1, Hex(0x181818));
  white.Set(1, 0, Hex(0xF8F8F6));
  white.Set(0, 1, Hex(0xEEEEEC));
  black.WriteBmp(dir + "/stdschwarz.bmp");
  white.WriteBmp(dir + "/stdweiss.bmp");
}

}  // namespace datagen
