#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "tools/datagen_common/glyph_painter.h"
#include "tools/datagen_common/image.h"
#include "tools/datagen_common/noise.h"
#include "tools/datagen_common/paint.h"
#include "tools/datagen_common/theme.h"
#include "tools/datagen_textures/textures.h"

namespace datagen {

namespace {

using namespace theme;

// Text in brass: a dark shadow, then the letters with a vertical gleam.
void BrassText(Image& image, GlyphPainter& painter, const std::u32string& text, float x, int baseline,
               int shadow) {
  Image letters(image.Width(), image.Height(), {0, 0, 0});
  painter.Draw(letters, text, x, baseline, {255, 255, 255});
  int top = image.Height(), bottom = 0;
  for (int y = 0; y < image.Height(); ++y)
    for (int px = 0; px < image.Width(); ++px)
      if (letters.Get(px, y).r > 0) top = std::min(top, y), bottom = std::max(bottom, y);
  for (int y = 0; y < image.Height(); ++y) {
    for (int px = 0; px < image.Width(); ++px) {
      const float cover = letters.Get(px - shadow, y - shadow).r / 255;
      if (cover > 0) image.Blend(px, y, Scale(kPanelDark, 0.5f), cover * 0.8f);
    }
  }
  for (int y = 0; y < image.Height(); ++y) {
    const float t = bottom > top ? float(y - top) / (bottom - top) : 0.5f;
    // Bright along the upper third, deeper towards the foot of the letters.
    const Rgb colour = t < 0.35f ? Mix(kBrassLight, kBrass, t / 0.35f)
                                 : Mix(kBrass, kBrassDark, (t - 0.35f) / 0.65f * 0.7f);
    for (int px = 0; px < image.Width(); ++px) {
      const float cover = letters.Get(px, y).r / 255;
      if (cover > 0) image.Blend(px, y, colour, cover);
    }
  }
}

// Pixels not reachable from the picture's border without crossing ink.
std::vector<bool> Enclosed(const Image& shape) {
  const int w = shape.Width(), h = shape.Height();
  std::vector<bool> outside(size_t(w) * h, false);
  std::vector<std::pair<int, int>> todo;
  for (int x = 0; x < w; ++x) todo.push_back({x, 0}), todo.push_back({x, h - 1});
  for (int y = 0; y < h; ++y) todo.push_back({0, y}), todo.push_back({w - 1, y});
  while (!todo.empty()) {
    const auto [x, y] = todo.back();
    todo.pop_back();
    if (x < 0 || y < 0 || x >= w || y >= h) continue;
    const size_t i = size_t(y) * w + x;
    if (outside[i] || shape.Get(x, y).r > 127) continue;
    outside[i] = true;
    todo.push_back({x + 1, y}), todo.push_back({x - 1, y});
    todo.push_back({x, y + 1}), todo.push_back({x, y - 1});
  }
  std::vector<bool> inside(outside.size());
  for (size_t i = 0; i < inside.size(); ++i) inside[i] = !outside[i];
  return inside;
}

// Letters drawn with extra space between them.
std::u32string Spaced(const std::u32string& text) {
  std::u32string out;
  for (char32_t c : text) {
    if (!out.empty()) out += U'\u2009';  // thin space
    out += c;
  }
  return out;
}

// Title banner: shown across the top tenth of full-screen menus, so about
// 16 times wider than high on a wide screen, and loaded at 128 x 128. It is
// made of shapes that stay clear at that size: brass rules and a strip of
// chessboard squares in the middle, between two brass bars.
Image Banner() {
  constexpr int kW = 1024, kH = 64;
  Image image(kW, kH);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const float grain = Fbm(x / 64.0f, y / 8.0f, 16, 3, 0.5f, 1201) - 0.5f;
      image.Set(x, y, Scale(kPanelDark, 1 + grain * 0.25f));
    }
  }
  BrassFrame(image, -16, 0, kW + 16, kH, 6);  // rules above and below, open at the sides
  constexpr int kSquare = 32, kColumns = 12, kTop = 16, kRow = 16;
  const int left = (kW - kSquare * kColumns) / 2;
  BrassFrame(image, left - 6, kTop - 4, left + kSquare * kColumns + 6, kTop + 2 * kRow + 4, 4);
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      const Rgb colour = (r + c) % 2 ? Hex(0x2E4A36) : Hex(0xEAE0C8);
      image.FillRect(left + c * kSquare, kTop + r * kRow, left + (c + 1) * kSquare,
                     kTop + (r + 1) * kRow, colour);
    }
  }
  for (int side = 0; side < 2; ++side) {  // bars leading to the strip
    const int x0 = side ? left + kSquare * kColumns + 24 : 48;
    const int x1 = side ? kW - 48 : left - 24;
    BrassFrame(image, x0, 27, x1, 37, 3);
  }
  return image;
}

// Introduction picture: a chessboard in perspective under an evening sky,
// a king of each army on it, and the title.
Image Intro() {
  constexpr int kW = 1024, kH = 512, kHorizon = 230;
  Image image(kW, kH);
  // Sky: deep blue above, warm near the horizon.
  for (int y = 0; y < kHorizon; ++y) {
    const float t = float(y) / kHorizon;
    for (int x = 0; x < kW; ++x) {
      const float cloud = Fbm(x / 160.0f, y / 40.0f, 64, 4, 0.5f, 1301);
      Rgb c = Mix(Hex(0x1A2440), Hex(0xC88850), t * t);
      image.Set(x, y, Mix(c, Hex(0xE0B080), std::max(0.0f, cloud - 0.55f) * t));
    }
  }
  // Ground and board: for each pixel below the horizon, the ground point it
  // sees from an eye 3 squares high, 4.5 squares in front of the board.
  const float focal = 420, eye_h = 3.0f, eye_z = -4.5f;
  for (int y = kHorizon; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      Rgb sum{};
      for (int s = 0; s < 9; ++s) {
        const float sx = x + (s % 3 + 0.5f) / 3 - kW / 2.0f, sy = y + (s / 3 + 0.5f) / 3 - kHorizon;
        const float depth = eye_h * focal / std::max(sy, 0.01f);
        const float gx = 4 + sx * depth / focal, gz = eye_z + depth;
        Rgb c;
        if (gx >= 0 && gx < 8 && gz >= 0 && gz < 8) {
          const bool dark = (int(gx) + int(gz)) % 2 == 0;
          c = dark ? Hex(0x2E4436) : Hex(0xE6DFCF);
          const float edge = std::min({gx - std::floor(gx), std::ceil(gx) - gx, gz - std::floor(gz),
                                       std::ceil(gz) - gz});
          if (edge < 0.03f) c = Scale(c, 0.8f);
        } else {
          c = Scale(Hex(0x4E6E36), 0.8f + 0.4f * ValueNoise(gx * 2, gz * 2, 1 << 16, 1302));
        }
        // Fog into the distance, as in the game.
        c = Mix(c, Hex(0xB09070), std::clamp((depth - 6) / 30, 0.0f, 0.85f));
        sum = {sum.r + c.r / 9, sum.g + c.g / 9, sum.b + c.b / 9};
      }
      image.Set(x, y, sum);
    }
  }
  // The two kings: white for the Humans, green for the Ridu.
  GlyphPainter pieces(DejaVuFont("DejaVuSans.ttf"));
  pieces.SetSize(200, 200);
  const auto king = [&](float x, int baseline, Rgb body, Rgb detail) {
    Image shape(kW, kH, {0, 0, 0});
    pieces.Draw(shape, U"\u265A", x, baseline, {255, 255, 255});
    // The glyph's ink is the body; the gaps it encloses are its details.
    const std::vector<bool> inside = Enclosed(shape);
    for (int y = 0; y < kH; ++y)
      for (int px = 0; px < kW; ++px)
        if (inside[size_t(y) * kW + px]) image.Blend(px + 8, y + 5, {10, 8, 6}, 0.45f);
    for (int y = 0; y < kH; ++y)
      for (int px = 0; px < kW; ++px)
        if (inside[size_t(y) * kW + px])
          image.Set(px, y, detail);
    for (int y = 0; y < kH; ++y)
      for (int px = 0; px < kW; ++px) {
        const float cover = shape.Get(px, y).r / 255;
        if (cover > 0) image.Blend(px, y, Scale(body, 1.08f - 0.3f * float(px - x) / 200), cover);
      }
  };
  king(250, 430, Hex(0xF4ECDA), Hex(0x5A4E3A));
  king(590, 430, Hex(0x3E9A46), Hex(0x123A16));
  // Title above the horizon.
  GlyphPainter serif(DejaVuFont("DejaVuSerif-Bold.ttf"));
  serif.SetSize(96, 100);
  const std::u32string title = Spaced(U"ZORVANE");
  BrassText(image, serif, title, (kW - serif.TextWidth(title)) / 2, 150, 4);
  BrassFrame(image, 0, 0, kW, kH, 8);
  return image;
}

}  // namespace

void WriteTitlePictures(const std::string& dir) {
  Banner().WriteBmp(dir + "/mmain.bmp");
  Intro().WriteBmp(dir + "/intro.bmp");
}

}  // namespace datagen
