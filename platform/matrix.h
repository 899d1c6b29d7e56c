#pragma once
// Three-component vectors and 4x4 matrices in the convention of the game's
// transforms: row vectors multiplied from the left (p' = p * M), left-handed
// coordinates with y up, and clip-space depth running from 0 at the near plane
// to w at the far plane. The GL device maps that depth to OpenGL's range.

struct Vector3 {
  float x = 0, y = 0, z = 0;
};

struct Matrix4 {
  float m[4][4] = {};

  static Matrix4 Identity();
  bool operator==(const Matrix4&) const = default;
};

Matrix4 operator*(const Matrix4& a, const Matrix4& b);

// Left-handed look-at view matrix from `eye` towards `at` with `up`.
Matrix4 LookAtLH(const Vector3& eye, const Vector3& at, const Vector3& up);

// Left-handed perspective projection: vertical field of view in radians,
// aspect = width / height, near and far plane distances.
Matrix4 PerspectiveFovLH(float fovY, float aspect, float zNear, float zFar);

// p * M with w = 1; returns (x, y, z, w) before the perspective division.
struct Vector4 {
  float x, y, z, w;
};
Vector4 TransformPoint(const Vector3& p, const Matrix4& m);
