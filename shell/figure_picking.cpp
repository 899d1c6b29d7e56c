#include "shell/figure_picking.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr float kRadius = 0.34f;

// The smallest t > 0 at which origin + t·direction enters the upright
// cylinder of radius r around (cx, cz) from height 0 to h; infinity when it
// does not.
double EntryDistance(const ViewRay& ray, double cx, double cz, double h) {
  const double ox = ray.Origin.x - cx, oz = ray.Origin.z - cz, oy = ray.Origin.y;
  const double dx = ray.Direction.x, dz = ray.Direction.z, dy = ray.Direction.y;
  const double none = std::numeric_limits<double>::infinity();
  double best = none;
  auto consider = [&](double t) {
    if (t <= 0 || t >= best) return;
    const double y = oy + t * dy;
    if (y >= -1e-6 && y <= h + 1e-6) best = t;
  };
  // The side wall.
  const double a = dx * dx + dz * dz, b = 2 * (ox * dx + oz * dz), c = ox * ox + oz * oz - kRadius * kRadius;
  if (a > 0) {
    const double disc = b * b - 4 * a * c;
    if (disc >= 0) {
      const double root = std::sqrt(disc);
      consider((-b - root) / (2 * a));
      consider((-b + root) / (2 * a));
    }
  }
  // The top, seen from above.
  if (dy != 0) {
    const double t = (h - oy) / dy;
    const double x = ox + t * dx, z = oz + t * dz;
    if (t > 0 && t < best && x * x + z * z <= kRadius * kRadius) best = t;
  }
  return best;
}

}  // namespace

float FigureHeight(int piece) {
  switch (std::abs(piece)) {
    case zv::kPawn:
      return 0.95f;
    case zv::kKing:
      return 1.25f;
    case zv::kEmpty:
      return 0;
    default:
      return 1.12f;
  }
}

PickedSquare PickFigureOrSquare(const Camera& view, float px, float py, const zv::SquareTable& shown) {
  const ViewRay ray = view.PointerRay(px, py);
  double nearest = std::numeric_limits<double>::infinity();
  PickedSquare picked;
  for (int16_t x = 0; x < 8; ++x)
    for (int16_t y = 0; y < 8; ++y) {
      if (shown[x][y] == 0) continue;
      const double t = EntryDistance(ray, x + 0.5, y + 0.5, FigureHeight(shown[x][y]));
      if (t < nearest) {
        nearest = t;
        picked = {x, y};
      }
    }
  return picked.OnBoard() ? picked : view.PickSquare(px, py);
}
