#include <cmath>

#include "tools/datagen_common/image.h"
#include "tools/datagen_common/noise.h"
#include "tools/datagen_textures/textures.h"

namespace datagen {

void WriteSkyTexture(const std::string& dir) {
  // The top row is the zenith, the middle row the horizon, the lower half
  // the haze below it. The haze is near the fog's grey, so the walls and the
  // far ground fade into it.
  constexpr int kWidth = 32, kHeight = 128;
  const Rgb zenith = Hex(0x4F86CF), high = Hex(0x7FA9DE), horizon = Hex(0xC9D3DC);
  const Rgb below = Hex(0xC4C9CE);
  Image sky(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    const float v = (y + 0.5f) / kHeight;  // 0 top, 0.5 horizon, 1 bottom
    Rgb c;
    if (v < 0.5f) {
      const float up = 1 - v / 0.5f;  // 0 at the horizon, 1 at the zenith
      c = up > 0.35f ? Mix(high, zenith, (up - 0.35f) / 0.65f) : Mix(horizon, high, std::sqrt(up / 0.35f));
    } else {
      c = Mix(horizon, below, std::fmin((v - 0.5f) * 8, 1.0f));
    }
    for (int x = 0; x < kWidth; ++x) {
      // A faint unevenness, the same around the whole dome.
      const float grain = (Fbm(float(x) / kWidth * 4, v * 16, 4, 3, 0.5f, 71) - 0.5f) * 0.03f;
      sky.Set(x, y, Scale(c, 1 + grain));
    }
  }
  sky.WriteBmp(dir + "/sky.bmp");
}

}  // namespace datagen
