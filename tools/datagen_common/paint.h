#pragma once
// Shapes for the menu pictures and board textures: bevelled frames, filled
// polygons, thick lines and a cellular pattern for stones and pebbles.

#include <cstdint>
#include <vector>

#include "tools/datagen_common/image.h"

namespace datagen {

// A raised brass frame of the given thickness just inside the rectangle
// (x1, y1 exclusive), lit from the top left.
void BrassFrame(Image& image, int x0, int y0, int x1, int y1, int thickness);

// Darkens (amount < 0) or lightens the rim of a rectangle, fading over
// `width` pixels: the bevel of a slab or a sunken face.
void BevelRect(Image& image, int x0, int y0, int x1, int y1, int width, float amount);

struct Point {
  float x, y;
};

// Fills a convex or concave polygon with antialiased edges (4x4 samples).
void FillPolygon(Image& image, const std::vector<Point>& corners, Rgb colour);

// A line of the given width with round ends, antialiased.
void ThickLine(Image& image, Point a, Point b, float width, Rgb colour);

// Worley noise on a jittered grid of `cells` x `cells` feature points over
// the unit square, repeating at its edges. Returns the distances (in cell
// units) to the nearest and second-nearest point and the nearest one's id.
struct Cellular {
  float f1, f2;
  uint32_t id;
};
Cellular CellularAt(float u, float v, int cells_x, int cells_y, uint32_t seed);

}  // namespace datagen
