/*
 * Length sums the squares in double and rounds once to float, while ScaleToLength stays in float
 * and throws for a zero, NaN or infinite squared length, so no normalised direction is ever NaN.
 */
#include "render/vectors.h"

#include <cmath>
#include <stdexcept>

float Length(const Vector3& a) {
  double x = a.x, y = a.y, z = a.z;
  return static_cast<float>(std::sqrt(x * x + y * y + z * z));
}

void ScaleToLength(Vector3& v, float length) {
  // In single precision: every figure normalises hundreds of directions per
  // frame, and the result is stored as singles anyway.
  const float squared = v.x * v.x + v.y * v.y + v.z * v.z;
  // Components near 1e20 square to infinity and throw, even though the vector itself is finite.
  if (!(squared > 0) || !std::isfinite(squared)) {
    throw std::domain_error("ScaleToLength: the vector has no direction (zero or not finite)");
  }
  const float factor = length / std::sqrt(squared);
  v = {v.x * factor, v.y * factor, v.z * factor};
}

Vector3 ScaledToLength(Vector3 v, float length) {
  ScaleToLength(v, length);
  return v;
}

Vector3 PerpendicularVector(const Vector3& a) {
  constexpr float k = 1.1f;
  // For a = (2, 0, 0) this gives (-0, 1.1, 1.1), whose dot product with a is zero.
  if (a.x != 0) return {-(a.y * k + a.z * k) / a.x, k, k};
  if (a.y != 0) return {k, -(a.x * k + a.z * k) / a.y, k};
  if (a.z != 0) return {k, k, -(a.y * k + a.x * k) / a.z};
  throw std::domain_error("PerpendicularVector: the vector is zero");
}

Vector3 AxisPoint(const Vector3& o, const Vector3& p, const Vector3& q, const Vector3& r,
                  float t, float u, float v) {
  return o + t * r + u * q + v * p;
}
