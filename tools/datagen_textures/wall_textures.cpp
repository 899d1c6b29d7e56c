#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/datagen_common/image.h"
#include "tools/datagen_common/noise.h"
#include "tools/datagen_common/paint.h"
#include "tools/datagen_textures/textures.h"

namespace datagen {

namespace {

// A wall shows its picture seven times along its 14 squares and once up its
// 4 squares, the top row of the picture at the top of the wall. So the
// picture is 2 x 4 squares at 128 pixels a square and must repeat seamlessly
// from its right edge to its left edge.
constexpr int kWidth = 256, kHeight = 512, kUnit = 128;

// Noise that repeats across the picture's width: `cells` lattice cells
// across, square cells.
float WallNoise(int x, int y, int cells, int octaves, uint32_t seed) {
  const float scale = float(cells) / kWidth;
  return Fbm(x * scale, y * scale, cells, octaves, 0.5f, seed);
}

// Darkens the lowest part of a wall, where rain splashes and soil reach it.
void GroundStain(Image& image, float strength) {
  for (int y = kHeight * 3 / 4; y < kHeight; ++y) {
    const float t = float(y - kHeight * 3 / 4) / (kHeight / 4);
    for (int x = 0; x < kWidth; ++x)
      image.Set(x, y, Scale(image.Get(x, y), 1 - strength * t * t));
  }
}

// A course of blocks: rows of `row_height` pixels, each row cut into
// blocks whose widths add up to the picture width.
struct Block {
  int x0, y0, x1, y1;
  float shade;
};

std::vector<Block> Courses(int row_height, const std::vector<std::vector<int>>& patterns,
                           uint32_t seed) {
  std::vector<Block> blocks;
  Rng rng(seed);
  int row = 0;
  for (int y = 0; y < kHeight; y += row_height, ++row) {
    const std::vector<int>& widths = patterns[row % patterns.size()];
    const int shift = row % 2 ? widths[0] / 2 : 0;
    int x = -shift;
    for (size_t i = 0; x < kWidth; ++i) {
      const int w = widths[i % widths.size()];
      blocks.push_back({x, y, x + w, std::min(y + row_height, kHeight), rng.Uniform()});
      x += w;
    }
  }
  return blocks;
}

void DrawBlocks(Image& image, const std::vector<Block>& blocks, Rgb dark, Rgb light, Rgb mortar,
                int joint, uint32_t seed) {
  image.FillRect(0, 0, kWidth, kHeight, mortar);
  for (const Block& b : blocks) {
    for (int y = b.y0 + joint; y < b.y1; ++y) {
      for (int x = b.x0 + joint; x < b.x1; ++x) {
        const int wx = ((x % kWidth) + kWidth) % kWidth;
        const float grain = WallNoise(wx, y, 32, 4, seed) - 0.5f;
        Rgb c = Mix(dark, light, b.shade);
        c = Scale(c, 1 + grain * 0.35f);
        c = Offset(c, (LatticeValue(wx, y, seed + 1) - 0.5f) * 12);
        image.Set(wx, y, c);
      }
    }
    // Light top and left edge, shadow at the bottom and right.
    const int x0 = b.x0 + joint, y0 = b.y0 + joint;
    for (int x = x0; x < b.x1; ++x) {
      const int wx = ((x % kWidth) + kWidth) % kWidth;
      image.Set(wx, y0, Scale(image.Get(wx, y0), 1.18f));
      image.Set(wx, b.y1 - 1, Scale(image.Get(wx, b.y1 - 1), 0.75f));
    }
    for (int y = y0; y < b.y1; ++y) {
      const int wl = ((x0 % kWidth) + kWidth) % kWidth, wr = (((b.x1 - 1) % kWidth) + kWidth) % kWidth;
      image.Set(wl, y, Scale(image.Get(wl, y), 1.12f));
      image.Set(wr, y, Scale(image.Get(wr, y), 0.8f));
    }
  }
}

Image Brick() {
  Image image(kWidth, kHeight);
  // Bricks of half a square by a fifth, in running bond, below a coping.
  DrawBlocks(image, Courses(kUnit / 5, {{64}}, 701), Hex(0x7E3424), Hex(0xA65A3C), Hex(0xB8B0A0),
             3, 702);
  std::vector<Block> coping;
  for (int x = 0; x < kWidth; x += 128) coping.push_back({x, 0, x + 128, 22, 0.5f});
  Image top(kWidth, kHeight);
  DrawBlocks(top, coping, Hex(0x9C968A), Hex(0xB4AE9E), Hex(0x6A665C), 2, 703);
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < kWidth; ++x) image.Set(x, y, y < 22 ? top.Get(x, y) : Hex(0x3A3430));
  GroundStain(image, 0.45f);
  return image;
}

Image Castle() {
  Image image(kWidth, kHeight);
  DrawBlocks(image, Courses(kUnit / 2, {{96, 80, 80}, {112, 64, 80}, {72, 104, 80}}, 801),
             Hex(0x6E6C68), Hex(0x9E9A92), Hex(0x45423E), 4, 802);
  // Moss creeping up from the ground.
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const float height = float(kHeight - y) / kHeight;
      const float moss = WallNoise(x, y, 16, 5, 803) - height * 1.2f;
      if (moss > 0.1f)
        image.Set(x, y, Mix(image.Get(x, y), Hex(0x4A5A2A), std::min(1.0f, (moss - 0.1f) * 3)));
    }
  }
  GroundStain(image, 0.35f);
  return image;
}

Image Hedge() {
  Image image(kWidth, kHeight, Hex(0x142410));
  Rng rng(901);
  // Thousands of small leaves, each a shaded ellipse; later leaves lie on
  // top. Leaves near the bottom and deep inside are darker.
  for (int i = 0; i < 9000; ++i) {
    const float cx = rng.Range(0, kWidth), cy = rng.Range(-6, kHeight + 6);
    const float angle = rng.Range(0, 6.2832f), len = rng.Range(5, 9), wid = rng.Range(2.5f, 4);
    const float depth = float(i) / 9000;
    Rgb leaf = Mix(Hex(0x1E3A18), Hex(0x5E8E3A), 0.3f + 0.7f * depth * rng.Range(0.6f, 1.0f));
    leaf = Scale(leaf, 1 - 0.35f * std::pow(cy / kHeight, 3.0f));
    const float ca = std::cos(angle), sa = std::sin(angle);
    for (int dy = -10; dy <= 10; ++dy) {
      for (int dx = -10; dx <= 10; ++dx) {
        const float lx = (dx * ca + dy * sa) / len, ly = (-dx * sa + dy * ca) / wid;
        const float d = lx * lx + ly * ly;
        if (d > 1) continue;
        const int x = ((int(cx) + dx) % kWidth + kWidth) % kWidth;
        image.Set(x, int(cy) + dy, Scale(leaf, 1.12f - 0.3f * d + 0.12f * lx));
      }
    }
  }
  GroundStain(image, 0.4f);
  return image;
}

Image Palisade() {
  Image image(kWidth, kHeight);
  constexpr int kLog = kUnit / 2;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const int log = x / kLog;
      const float across = (x % kLog + 0.5f) / kLog * 2 - 1;  // -1..1 over one log
      const float round = std::sqrt(std::max(0.0f, 1 - across * across));
      const float bark = Fbm(float(x) / kWidth * 64, float(y) / kHeight * 6, 64, 3, 0.5f,
                             1001 + uint32_t(log));
      Rgb c = Mix(Hex(0x3C2A1A), Hex(0x7A5A3A), bark);
      c = Scale(c, 0.35f + 0.75f * round - 0.12f * across);
      image.Set(x, y, c);
    }
  }
  // Two iron bands hold the logs together.
  for (int band : {kHeight / 5, kHeight * 3 / 5}) {
    for (int y = band; y < band + 14; ++y) {
      const float profile = std::sin((y - band + 0.5f) / 14 * 3.14159f);
      for (int x = 0; x < kWidth; ++x) {
        const float across = (x % kLog + 0.5f) / kLog * 2 - 1;
        const float round = std::sqrt(std::max(0.0f, 1 - across * across));
        image.Set(x, y, Scale(Hex(0x4A4C50), 0.5f + 0.5f * profile + 0.3f * round));
      }
    }
    for (int x = kLog / 2; x < kWidth; x += kLog) {  // a rivet on every log
      for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
          if (dx * dx + dy * dy <= 9)
            image.Set(x + dx, band + 7 + dy, Scale(Hex(0x8A8C90), 1 - 0.08f * (dx + dy)));
    }
  }
  GroundStain(image, 0.4f);
  return image;
}

}  // namespace

void WriteWallTextures(const std::string& dir) {
  Hedge().WriteBmp(dir + "/wall_hedge.bmp");
  Brick().WriteBmp(dir + "/wall_brick.bmp");
  Castle().WriteBmp(dir + "/wall_castle.bmp");
  Palisade().WriteBmp(dir + "/wall_palisade.bmp");
}

}  // namespace datagen
