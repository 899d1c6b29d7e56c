#include "shell/figure_picking.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// A figure's shape, from the ground up: legs and trunk, then shoulders, then
// the head, each an upright cylinder given by the fraction of the figure's
// height where it ends and its radius. A little narrower than the meshes'
// widest parts (an arm held out, a spear), so a click on the floor just
// beside a figure still reaches the floor.
struct Band {
  double top, radius;
};
constexpr Band kBands[] = {{0.5, 0.24}, {0.8, 0.21}, {1.0, 0.12}};

// The smallest t > 0 at which origin + t·direction enters the upright
// cylinder of radius r around (cx, cz) between heights low and high;
// infinity when it does not.
double EntryDistance(const ViewRay& ray, double cx, double cz, double low, double high, double r) {
  const double ox = ray.Origin.x - cx, oz = ray.Origin.z - cz, oy = ray.Origin.y;
  const double dx = ray.Direction.x, dz = ray.Direction.z, dy = ray.Direction.y;
  double best = std::numeric_limits<double>::infinity();
  auto consider = [&](double t) {
    if (t <= 0 || t >= best) return;
    const double y = oy + t * dy;
    if (y >= low - 1e-6 && y <= high + 1e-6) best = t;
  };
  // The side wall.
  const double a = dx * dx + dz * dz, b = 2 * (ox * dx + oz * dz), c = ox * ox + oz * oz - r * r;
  if (a > 0) {
    const double disc = b * b - 4 * a * c;
    if (disc >= 0) {
      const double root = std::sqrt(disc);
      consider((-b - root) / (2 * a));
      consider((-b + root) / (2 * a));
    }
  }
  // The top and the bottom faces.
  if (dy != 0) {
    for (double h : {low, high}) {
      const double t = (h - oy) / dy;
      const double x = ox + t * dx, z = oz + t * dz;
      if (t > 0 && t < best && x * x + z * z <= r * r) best = t;
    }
  }
  return best;
}

// Where the ray first meets the figure of height h on square (x, y).
double FigureDistance(const ViewRay& ray, int x, int y, double h) {
  double best = std::numeric_limits<double>::infinity(), low = 0;
  for (const Band& band : kBands) {
    best = std::fmin(best, EntryDistance(ray, x + 0.5, y + 0.5, low, band.top * h, band.radius));
    low = band.top * h;
  }
  return best;
}

}  // namespace

float FigureHeight(int piece) {
  // A figure standing at rest has its head's centre about 1.75 above the
  // ground; the headgear of the officers adds to it, the king's crown most.
  switch (std::abs(piece)) {
    case zv::kEmpty:
      return 0;
    case zv::kPawn:
      return 1.9f;
    case zv::kKing:
      return 2.15f;
    default:
      return 2.0f;
  }
}

PickedSquare PickFigureOrSquare(const Camera& view, float px, float py, const zv::SquareTable& shown,
                                float aspect) {
  const ViewRay ray = view.PointerRay(px, py, aspect);
  double nearest = std::numeric_limits<double>::infinity();
  PickedSquare picked;
  for (int16_t x = 0; x < 8; ++x)
    for (int16_t y = 0; y < 8; ++y) {
      if (shown[x][y] == 0) continue;
      const double t = FigureDistance(ray, x, y, FigureHeight(shown[x][y]));
      if (t < nearest) {
        nearest = t;
        picked = {x, y};
      }
    }
  return picked.OnBoard() ? picked : view.PickSquare(px, py, aspect);
}
