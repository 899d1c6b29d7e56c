/*
 * Builds and applies 4x4 transforms stored as m[row][column] for row vectors, so a point goes
 * through p * M and a product a * b applies a first, then b. LookAtLH and PerspectiveFovLH build
 * the view and projection matrices, and TransformPoint carries a point through them into clip
 * space before the division by w.
 */
#include "platform/matrix.h"

#include <cmath>

Matrix4 Matrix4::Identity() {
  Matrix4 r;
  for (int i = 0; i < 4; ++i) r.m[i][i] = 1.0f;
  return r;
}

Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
  Matrix4 r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += a.m[i][k] * b.m[k][j];
      r.m[i][j] = s;
    }
  return r;
}

static Vector3 Normalized(Vector3 v) {
  float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  // A zero-length vector comes back unchanged instead of dividing by zero, so LookAtLH gets a zero
  // axis when eye equals at.
  if (len == 0) return v;
  return {v.x / len, v.y / len, v.z / len};
}

static Vector3 Cross(const Vector3& a, const Vector3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Matrix4 LookAtLH(const Vector3& eye, const Vector3& at, const Vector3& up) {
  Vector3 zAxis = Normalized({at.x - eye.x, at.y - eye.y, at.z - eye.z});
  Vector3 xAxis = Normalized(Cross(up, zAxis));
  // z and x are unit length and perpendicular, so their cross product is already unit length.
  Vector3 yAxis = Cross(zAxis, xAxis);
  Matrix4 r;
  r.m[0][0] = xAxis.x; r.m[0][1] = yAxis.x; r.m[0][2] = zAxis.x;
  r.m[1][0] = xAxis.y; r.m[1][1] = yAxis.y; r.m[1][2] = zAxis.y;
  r.m[2][0] = xAxis.z; r.m[2][1] = yAxis.z; r.m[2][2] = zAxis.z;
  // Example: eye (0,0,-5), at the origin, up (0,1,0) give axes x (1,0,0), y (0,1,0), z (0,0,1) and
  // this row (0,0,5), so the eye maps to the origin and the origin to depth 5.
  r.m[3][0] = -Dot(xAxis, eye);
  r.m[3][1] = -Dot(yAxis, eye);
  r.m[3][2] = -Dot(zAxis, eye);
  r.m[3][3] = 1.0f;
  return r;
}

Matrix4 PerspectiveFovLH(float fovY, float aspect, float zNear, float zFar) {
  float yScale = 1.0f / std::tan(fovY / 2);
  float xScale = yScale / aspect;
  Matrix4 r;
  r.m[0][0] = xScale;
  r.m[1][1] = yScale;
  // With zNear 1 and zFar 101, m22 is 1.01 and m32 is -1.01, so z = 1 gives depth 0 and z = 101
  // gives 101, equal to w.
  r.m[2][2] = zFar / (zFar - zNear);
  // Copies view-space z into w for the perspective division.
  r.m[2][3] = 1.0f;
  r.m[3][2] = -zNear * zFar / (zFar - zNear);
  return r;
}

Vector4 TransformPoint(const Vector3& p, const Matrix4& m) {
  float in[4] = {p.x, p.y, p.z, 1.0f};
  float out[4];
  for (int j = 0; j < 4; ++j) {
    out[j] = 0;
    for (int k = 0; k < 4; ++k) out[j] += in[k] * m.m[k][j];
  }
  return {out[0], out[1], out[2], out[3]};
}
