/*
 * Builds bent tubes by chaining AddTube segments through points on a circle or a helix. AddArcTube
 * does the stepping. AddArc is its case with a fixed centre, tube radius and ring size, with the
 * fraction of a turn worked out from the angle. The Make functions wrap each one into a new
 * collection.
 */
#include "render/arc_tube.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "render/tube.h"
#include "render/vectors.h"

namespace {

// std::nearbyint rounds halves to even in the default rounding mode, e.g. 2.5 to 2 and 3.5 to 4.
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

void AddArcTube(DrawFieldCollection& out, const Vector3& c0, const Vector3& c1, float arc_radius,
                float r0, float r1, const Vector3& v, const Vector3& u, int16_t s0, int16_t s1,
                int16_t w, float f, const TextureRef& texture) {
  if (w <= 0) throw std::invalid_argument("MakeArcTube: steps per full turn must be positive");
  // For example, w=16 and f=0.25 give 4 tubes; a fraction whose steps round to 0 adds nothing.
  const int steps = RoundHalfEven(static_cast<double>(f) * w);
  // The first point sits at angle 0 on the start centre: c0 + R·u.
  Vector3 p = c0 + arc_radius * u;
  float radius = r0;
  int16_t segments = s0;
  for (int k = 1; k <= steps; ++k) {
    // k % w wraps the angle after a full turn; t runs from 1/steps to 1, so the last point lands
    // on c1 with radius r1.
    const double theta = 2.0 * std::numbers::pi * (k % w) / w;
    const float t = static_cast<float>(k) / static_cast<float>(steps);
    const Vector3 next = c0 * (1 - t) + c1 * t +
                         arc_radius * (u * static_cast<float>(std::cos(theta)) +
                                       v * static_cast<float>(std::sin(theta)));
    const float next_radius = r0 * (1 - t) + r1 * t;
    // The ring size is rounded at each step; each tube joins the previous end's ring size to the
    // new one, ending at s1.
    const auto next_segments = static_cast<int16_t>(RoundHalfEven(s0 * (1.0 - t) + s1 * double(t)));
    AddTube(out, p, radius, next, next_radius, texture, segments, next_segments);
    p = next;
    radius = next_radius;
    segments = next_segments;
  }
}

DrawFieldCollection MakeArcTube(const Vector3& c0, const Vector3& c1, float arc_radius, float r0,
                                float r1, const Vector3& v, const Vector3& u, int16_t s0,
                                int16_t s1, int16_t w, float f, const TextureRef& texture) {
  DrawFieldCollection out;
  AddArcTube(out, c0, c1, arc_radius, r0, r1, v, u, s0, s1, w, f, texture);
  return out;
}

void AddArc(DrawFieldCollection& out, const Vector3& c, const Vector3& v, const Vector3& u,
            float arc_radius, float r, int16_t w, int16_t n, const TextureRef& texture,
            float alpha) {
  // alpha/(2π) turns radians into a fraction of a turn: π/2 with w=16 gives 4 tubes.
  AddArcTube(out, c, c, arc_radius, r, r, v, u, n, n, w,
             static_cast<float>(alpha / (2.0 * std::numbers::pi)), texture);
}

DrawFieldCollection MakeArc(const Vector3& c, const Vector3& v, const Vector3& u, float arc_radius,
                            float r, int16_t w, int16_t n, const TextureRef& texture, float alpha) {
  DrawFieldCollection out;
  AddArc(out, c, v, u, arc_radius, r, w, n, texture, alpha);
  return out;
}
