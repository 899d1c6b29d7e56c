#include "tools/datagen_icon/icon.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/datagen_common/image.h"
#include "tools/datagen_common/paint.h"
#include "tools/datagen_common/theme.h"

namespace datagen {

namespace {

using namespace theme;

const Rgb kLightSquare = Hex(0xE4D9A8);
const Rgb kDarkSquare = Hex(0x3F6E3A);  // the green of the Ridu army

// The knight's outline in units of the tile (0 to 1, y down), facing left.
const std::vector<Point> kKnight = {
    {.25f, .86f}, {.75f, .86f}, {.75f, .79f}, {.69f, .75f}, {.71f, .58f}, {.72f, .43f},
    {.68f, .30f}, {.61f, .21f}, {.57f, .12f}, {.52f, .19f}, {.47f, .13f}, {.43f, .21f},
    {.35f, .26f}, {.27f, .36f}, {.21f, .45f}, {.23f, .51f}, {.30f, .54f}, {.37f, .50f},
    {.45f, .48f}, {.40f, .59f}, {.34f, .70f}, {.32f, .75f}, {.25f, .79f}};

// A rectangle with rounded corners (radius r), all in pixels.
std::vector<Point> RoundedRect(float x0, float y0, float x1, float y1, float r) {
  std::vector<Point> corners;
  const float cx[] = {x1 - r, x0 + r, x0 + r, x1 - r};
  const float cy[] = {y0 + r, y0 + r, y1 - r, y1 - r};
  for (int corner = 0; corner < 4; ++corner)
    for (int step = 0; step <= 12; ++step) {
      const float a = (corner * 90 + step * 7.5f) * 3.14159265f / 180;
      corners.push_back({cx[corner] + r * std::cos(a), cy[corner] - r * std::sin(a)});
    }
  return corners;
}

std::vector<Point> Scaled(const std::vector<Point>& shape, float size, float dx = 0, float dy = 0) {
  std::vector<Point> out;
  for (const Point& p : shape) out.push_back({(p.x + dx) * size, (p.y + dy) * size});
  return out;
}

// How much of each pixel `shape` covers, 0 to 1.
std::vector<float> Coverage(int size, const std::vector<Point>& shape) {
  Image mask(size, size);
  FillPolygon(mask, shape, {255, 255, 255});
  std::vector<float> cover(size_t(size) * size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) cover[size_t(y) * size + x] = mask.Get(x, y).r / 255;
  return cover;
}

}  // namespace

::Image DrawIcon(int size) {
  const float s = float(size);
  Image picture(size, size, kBrass);
  // The brass rim, then the walnut inside it and the board's 4 x 4 corner.
  FillPolygon(picture, RoundedRect(.05f * s, .05f * s, .95f * s, .95f * s, .16f * s), kBrassDark);
  FillPolygon(picture, RoundedRect(.07f * s, .07f * s, .93f * s, .93f * s, .14f * s), kPanel);
  const float board = .13f * s, square = .185f * s;
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) {
      const float x = board + column * square, y = board + row * square;
      const std::vector<Point> field = {{x, y}, {x + square, y}, {x + square, y + square}, {x, y + square}};
      FillPolygon(picture, field, (row + column) % 2 ? kDarkSquare : kLightSquare);
    }

  // The knight: its shadow, its body in brass lit from above, a dark edge
  // and an eye.
  FillPolygon(picture, Scaled(kKnight, s, .025f, .02f), Scale(kPanelDark, .6f));
  const std::vector<float> body = Coverage(size, Scaled(kKnight, s));
  for (int y = 0; y < size; ++y) {
    const float t = (y / s - .12f) / .74f;
    const Rgb colour = t < .3f ? Mix(kBrassLight, kBrass, std::max(t, 0.0f) / .3f)
                               : Mix(kBrass, kBrassDark, std::min((t - .3f) / .7f, 1.0f) * .8f);
    for (int x = 0; x < size; ++x) picture.Blend(x, y, colour, body[size_t(y) * size + x]);
  }
  const std::vector<Point> edge = Scaled(kKnight, s);
  const float line = std::max(1.0f, s / 64);
  for (size_t i = 0; i < edge.size(); ++i)
    ThickLine(picture, edge[i], edge[(i + 1) % edge.size()], line, kPanelDark);
  ThickLine(picture, {.43f * s, .31f * s}, {.45f * s, .30f * s}, std::max(1.5f, s / 28), kPanelDark);

  // Outside the tile's rounded outline the icon is transparent.
  const std::vector<float> tile = Coverage(size, RoundedRect(.03f * s, .03f * s, .97f * s, .97f * s, .18f * s));
  ::Image icon(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const Rgb c = picture.Get(x, y);
      const auto channel = [](float v) { return uint32_t(std::lround(std::clamp(v, 0.0f, 255.0f))); };
      const uint32_t alpha = channel(tile[size_t(y) * size + x] * 255);
      icon.At(x, y) = alpha << 24 | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
    }
  return icon;
}

}  // namespace datagen
