#include "render/vectors.h"

#include <cmath>
#include <stdexcept>

float Length(const Vector3& a) {
  double x = a.x, y = a.y, z = a.z;
  return static_cast<float>(std::sqrt(x * x + y * y + z * z));
}

void ScaleToLength(Vector3& v, float length) {
  double x = v.x, y = v.y, z = v.z;
  double len = std::sqrt(x * x + y * y + z * z);
  if (len == 0.0 || !std::isfinite(len)) {
    throw std::domain_error("ScaleToLength: the vector has no direction (zero or not finite)");
  }
  double factor = length / len;
  v = {static_cast<float>(x * factor), static_cast<float>(y * factor), static_cast<float>(z * factor)};
}

Vector3 ScaledToLength(Vector3 v, float length) {
  ScaleToLength(v, length);
  return v;
}

Vector3 CrossProduct(const Vector3& a, const Vector3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vector3 PerpendicularVector(const Vector3& a) {
  constexpr float k = 1.1f;
  if (a.x != 0) return {-(a.y * k + a.z * k) / a.x, k, k};
  if (a.y != 0) return {k, -(a.x * k + a.z * k) / a.y, k};
  if (a.z != 0) return {k, k, -(a.y * k + a.x * k) / a.z};
  throw std::domain_error("PerpendicularVector: the vector is zero");
}

Vector3 AxisPoint(const Vector3& o, const Vector3& p, const Vector3& q, const Vector3& r,
                  float t, float u, float v) {
  return o + t * r + u * q + v * p;
}
