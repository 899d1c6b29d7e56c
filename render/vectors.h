#pragma once
// Vector arithmetic for building meshes. Every vertex of the game is computed
// in world coordinates (left-handed, y up, one unit per board square) by these
// procedures and the mesh generators; nothing is placed by a matrix.
//
// ScaleToLength and PerpendicularVector of a zero vector have no answer and
// throw std::domain_error, so a degenerate pose is reported instead of
// filling a mesh with NaNs.

#include "platform/matrix.h"

inline Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
inline Vector3 operator*(const Vector3& a, float s) { return {a.x * s, a.y * s, a.z * s}; }
inline Vector3 operator*(float s, const Vector3& a) { return {a.x * s, a.y * s, a.z * s}; }
inline Vector3 operator/(const Vector3& a, float s) { return {a.x / s, a.y / s, a.z / s}; }
inline Vector3& operator+=(Vector3& a, const Vector3& b) { return a = a + b; }
inline Vector3& operator-=(Vector3& a, const Vector3& b) { return a = a - b; }

inline float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
float Length(const Vector3& a);

// Scales `v` in place so that its length equals `length` (1 normalises).
void ScaleToLength(Vector3& v, float length);
// `v` scaled to `length`, leaving `v` as it is.
Vector3 ScaledToLength(Vector3 v, float length);

// a × b in the usual component formula.
inline Vector3 CrossProduct(const Vector3& a, const Vector3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// A vector perpendicular to `a`, not normalised: two of its components are
// 1.1 and the third makes the dot product zero.
Vector3 PerpendicularVector(const Vector3& a);

// o + t·r + u·q + v·p: note the last axis goes with the first weight.
Vector3 AxisPoint(const Vector3& o, const Vector3& p, const Vector3& q, const Vector3& r,
                  float t, float u, float v);
