#include "render/joint.h"

#include <cmath>
#include <stdexcept>

#include "render/vectors.h"

Vector3 SolveJoint(const Vector3& a, float l1, const Vector3& b, float l2, const Vector3& h) {
  Vector3 d = a - b;
  double dist = Length(d);
  if (dist == 0.0) throw std::domain_error("SolveJoint: both ends of the limb coincide");
  double x = dist / 2 + (double(l2) * l2 - double(l1) * l1) / (2 * dist);
  double h2 = double(l2) * l2 - x * x;
  double height = h2 > 0 ? std::sqrt(h2) : 0.0;
  ScaleToLength(d, 1.0f);
  Vector3 joint = b + d * static_cast<float>(x);
  if (height > 0) {
    // The part of H perpendicular to the limb's line: the side the joint bends to.
    Vector3 side = CrossProduct(d, CrossProduct(h, d));
    ScaleToLength(side, 1.0f);
    joint += side * static_cast<float>(height);
  }
  return joint;
}
