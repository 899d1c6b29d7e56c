/*
 * Builds cones and ellipsoids as tubes handed to AddTube: a cone is one tube whose far radius is
 * zero, and an ellipsoid is two pole caps plus bands joining rings spaced evenly along its axis.
 * Spheroids derive their equator from the polar axis and call AddEllipsoid; spheres call
 * AddSpheroid.
 */
#include "render/round_shapes.h"

#include <cmath>
#include <stdexcept>

#include "render/tube.h"
#include "render/vectors.h"

void AddCone(DrawFieldCollection& out, const Vector3& base, const Vector3& apex, float radius,
             const TextureRef& texture, int16_t segments) {
  AddTube(out, base, radius, apex, 0.0f, texture, segments, 1, 1);
}

DrawFieldCollection MakeCone(const Vector3& base, const Vector3& apex, float radius,
                             const TextureRef& texture, int16_t segments) {
  DrawFieldCollection out;
  AddCone(out, base, apex, radius, texture, segments);
  return out;
}

void AddEllipsoid(DrawFieldCollection& out, const Vector3& c, const Vector3& a, const Vector3& u,
                  const Vector3& v, const TextureRef& texture, int16_t segments, int16_t bands) {
  if (bands < 1) throw std::invalid_argument("MakeEllipsoid: needs at least one band");
  const TubeAxes axes{true, u, true, v};
  // Ring k sits at height t from −1 (pole c − a) to +1 (pole c + a); with bands = 4, t runs −1,
  // −0.5, 0, 0.5, 1.
  auto t_at = [bands](int k) { return 2.0f * static_cast<float>(k) / static_cast<float>(bands) - 1.0f; };
  // sqrt(1 − t²) sizes the ring against the equator; the max with 0 keeps rounding near |t| = 1
  // out of a negative root.
  auto rho = [](float t) { return static_cast<float>(std::sqrt(std::max(0.0, 1.0 - double(t) * t))); };

  // Each cap runs from a pole at radius 0 to its neighbouring ring; the second mirrors t1, so for
  // bands = 4 the caps end at t = ±0.5, rho ≈ 0.866.
  const float t1 = t_at(1);
  AddTube(out, c - a, 0.0f, c + t1 * a, rho(t1), texture, 1, segments, 1, 0, kFullTurn, axes);
  AddTube(out, c + a, 0.0f, c - t1 * a, rho(t1), texture, 1, segments, 1, 0, kFullTurn, axes);
  // For bands = 4 this joins −0.5 to 0 and 0 to 0.5: four items with the caps.
  for (int k = 1; k <= bands - 2; ++k) {
    const float tk = t_at(k), tn = t_at(k + 1);
    AddTube(out, c + tk * a, rho(tk), c + tn * a, rho(tn), texture, segments, segments, 0, 0,
            kFullTurn, axes);
  }
}

DrawFieldCollection MakeEllipsoid(const Vector3& c, const Vector3& a, const Vector3& u,
                                  const Vector3& v, const TextureRef& texture, int16_t segments,
                                  int16_t bands) {
  DrawFieldCollection out;
  AddEllipsoid(out, c, a, u, v, texture, segments, bands);
  return out;
}

void AddSpheroid(DrawFieldCollection& out, const Vector3& c, const Vector3& a,
                 const TextureRef& texture, float g, int16_t segments, int16_t bands) {
  const float equator = g * Length(a);
  // u and v = u × a are perpendicular to a and to each other, so scaling both to g·|a| gives a
  // round equator.
  const Vector3 u = PerpendicularVector(a);
  const Vector3 v = CrossProduct(u, a);
  AddEllipsoid(out, c, a, ScaledToLength(u, equator), ScaledToLength(v, equator), texture,
               segments, bands);
}

DrawFieldCollection MakeSpheroid(const Vector3& c, const Vector3& a, const TextureRef& texture,
                                 float g, int16_t segments, int16_t bands) {
  DrawFieldCollection out;
  AddSpheroid(out, c, a, texture, g, segments, bands);
  return out;
}

void AddSphere(DrawFieldCollection& out, const Vector3& centre, float d, const TextureRef& texture,
               int16_t segments, int16_t bands) {
  // g = 1 makes the equator radius d as well.
  AddSpheroid(out, centre, Vector3{d, 0, 0}, texture, 1.0f, segments, bands);
}

DrawFieldCollection MakeSphere(const Vector3& centre, float d, const TextureRef& texture,
                               int16_t segments, int16_t bands) {
  DrawFieldCollection out;
  AddSphere(out, centre, d, texture, segments, bands);
  return out;
}
