/*
 * Paints shapes into an Image: the frame and bevel shade each pixel of a rectangle by its distance
 * to the nearest edge, FillPolygon and ThickLine blend each pixel of a bounding box by its covered
 * fraction, and CellularAt finds the nearest jittered points of a wrapped grid.
 */
#include "tools/datagen_common/paint.h"

#include <algorithm>
#include <cmath>

#include "tools/datagen_common/noise.h"
#include "tools/datagen_common/theme.h"

namespace datagen {

void BrassFrame(Image& image, int x0, int y0, int x1, int y1, int thickness) {
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const int dl = x - x0, dr = x1 - 1 - x, dt = y - y0, db = y1 - 1 - y;
      const int d = std::min({dl, dr, dt, db});
      // d counts pixels in from the nearest edge; pixels at thickness or deeper are left as they
      // are.
      if (d >= thickness) continue;
      // Across the frame: a rounded profile, bright on the outer half of
      // the top and left sides, dark on the bottom and right sides.
      const float across = (d + 0.5f) / thickness;
      // Example, thickness 4: d = 0 gives across 0.125 and profile 0.38; d = 2 gives across 0.625
      // and profile 0.92.
      const float profile = std::sin(across * 3.14159f);
      // Where the nearest edge ties with the bottom or right one, as on the top-right and
      // bottom-left diagonals, the pixel takes the dark side.
      const bool lit = (d == dt || d == dl) && !(d == db || d == dr);
      Rgb c = Mix(theme::kBrassDark, theme::kBrass, profile);
      if (lit) c = Mix(c, theme::kBrassLight, 0.55f * (1 - across));
      else c = Mix(c, theme::kBrassDark, 0.45f * across);
      image.Set(x, y, c);
    }
  }
}

void BevelRect(Image& image, int x0, int y0, int x1, int y1, int width, float amount) {
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const int dl = x - x0, dr = x1 - 1 - x, dt = y - y0, db = y1 - 1 - y;
      const int d = std::min({dl, dr, dt, db});
      if (d >= width) continue;
      const float fade = 1.0f - float(d) / width;
      const bool lit = d == dt || d == dl;
      const float sign = lit ? 1.0f : -1.0f;
      const Rgb p = image.Get(x, y);
      image.Set(x, y, Scale(p, 1.0f + sign * amount * fade));
    }
  }
}

namespace {

bool Inside(const std::vector<Point>& poly, float x, float y) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Point a = poly[i], b = poly[j];
    // Even-odd test: toggles when the edge spans height y and crosses it right of x; the span test
    // also keeps b.y - a.y from being zero.
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

}  // namespace

void FillPolygon(Image& image, const std::vector<Point>& corners, Rgb colour) {
  float minx = 1e9f, miny = 1e9f, maxx = -1e9f, maxy = -1e9f;
  for (const Point& p : corners) {
    minx = std::min(minx, p.x), maxx = std::max(maxx, p.x);
    miny = std::min(miny, p.y), maxy = std::max(maxy, p.y);
  }
  for (int y = int(std::floor(miny)); y <= int(std::ceil(maxy)); ++y) {
    for (int x = int(std::floor(minx)); x <= int(std::ceil(maxx)); ++x) {
      int hits = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx)
          hits += Inside(corners, x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4);
      if (hits) image.Blend(x, y, colour, hits / 16.0f);
    }
  }
}

void ThickLine(Image& image, Point a, Point b, float width, Rgb colour) {
  const float r = width / 2;
  const int x0 = int(std::floor(std::min(a.x, b.x) - r - 1));
  const int x1 = int(std::ceil(std::max(a.x, b.x) + r + 1));
  const int y0 = int(std::floor(std::min(a.y, b.y) - r - 1));
  const int y1 = int(std::ceil(std::max(a.y, b.y) + r + 1));
  // The floor on len2 makes a zero-length line give t = 0, which draws a round dot around a.
  const float dx = b.x - a.x, dy = b.y - a.y, len2 = std::max(dx * dx + dy * dy, 1e-6f);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const float px = x + 0.5f - a.x, py = y + 0.5f - a.y;
      const float t = std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f);
      const float d = std::hypot(px - t * dx, py - t * dy);
      // Coverage ramps over one pixel: a pixel centre exactly r from the segment gets 0.5.
      image.Blend(x, y, colour, std::clamp(r - d + 0.5f, 0.0f, 1.0f));
    }
  }
}

Cellular CellularAt(float u, float v, int cells_x, int cells_y, uint32_t seed) {
  const float x = u * cells_x, y = v * cells_y;
  const int cx = int(std::floor(x)), cy = int(std::floor(y));
  Cellular result{1e9f, 1e9f, 0};
  for (int j = -1; j <= 1; ++j) {
    for (int i = -1; i <= 1; ++i) {
      const int gx = cx + i, gy = cy + j;
      // Wrapped indices choose the point data while gx and gy keep the position, so points past
      // the seam repeat those of the opposite edge.
      const int wx = ((gx % cells_x) + cells_x) % cells_x, wy = ((gy % cells_y) + cells_y) % cells_y;
      const float px = gx + 0.15f + 0.7f * LatticeValue(wx, wy, seed);
      const float py = gy + 0.15f + 0.7f * LatticeValue(wx, wy, seed + 7);
      const float d = std::hypot(px - x, py - y);
      if (d < result.f1) {
        result.f2 = result.f1;
        result.f1 = d;
        // The id comes from the wrapped cell, so one cell keeps one id across the seam.
        result.id = uint32_t(wy * cells_x + wx) * 2654435761u ^ seed;
      } else if (d < result.f2) {
        result.f2 = d;
      }
    }
  }
  return result;
}

}  // namespace datagen
