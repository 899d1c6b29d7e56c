// The sky dome leaves out what the room hides, and only that: wherever the
// eye can see past the ground and the walls, a triangle of the dome is there.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "render/sky.h"
#include "render/spielfeld.h"
#include "render/vectors.h"
#include "tests/render/texture_fixture.h"

namespace {

class SkyTest : public SharedTexturesTest {};

// Whether the ray from `eye` along `d` gets past the room: from outside its
// box, by missing the box; from inside, by leaving it through the top.
bool SeesPastTheRoom(const Vector3& eye, const Vector3& d, const RoomBox& room) {
  const bool inside = eye.x > room.low.x && eye.x < room.high.x && eye.z > room.low.z &&
                      eye.z < room.high.z && eye.y > room.low.y && eye.y < room.high.y;
  if (inside) {
    if (d.y <= 0) return false;
    const float t = (room.high.y - eye.y) / d.y;
    const float x = eye.x + t * d.x, z = eye.z + t * d.z;
    return x > room.low.x && x < room.high.x && z > room.low.z && z < room.high.z;
  }
  float nearest = 0, farthest = 1e30f;
  const float o[3] = {eye.x, eye.y, eye.z}, v[3] = {d.x, d.y, d.z};
  const float lo[3] = {room.low.x, room.low.y, room.low.z};
  const float hi[3] = {room.high.x, room.high.y, room.high.z};
  for (int a = 0; a < 3; ++a) {
    if (v[a] == 0) {
      if (o[a] < lo[a] || o[a] > hi[a]) return true;
      continue;
    }
    float t0 = (lo[a] - o[a]) / v[a], t1 = (hi[a] - o[a]) / v[a];
    if (t0 > t1) std::swap(t0, t1);
    nearest = std::max(nearest, t0);
    farthest = std::min(farthest, t1);
  }
  return nearest > farthest;
}

// Whether the ray meets one of the list's triangles (Möller-Trumbore).
bool MeetsATriangle(const Vector3& eye, const Vector3& d, const std::vector<TexturedVertex>& list) {
  for (size_t k = 0; k + 2 < list.size(); k += 3) {
    const Vector3 a{list[k].x, list[k].y, list[k].z}, b{list[k + 1].x, list[k + 1].y, list[k + 1].z},
        c{list[k + 2].x, list[k + 2].y, list[k + 2].z};
    const Vector3 e1 = b - a, e2 = c - a, p = CrossProduct(d, e2);
    const float det = Dot(e1, p);
    if (std::fabs(det) < 1e-12f) continue;
    const Vector3 s = eye - a;
    const float u = Dot(s, p) / det;
    if (u < -1e-4f || u > 1 + 1e-4f) continue;
    const Vector3 q = CrossProduct(s, e1);
    const float v = Dot(d, q) / det;
    if (v < -1e-4f || u + v > 1 + 1e-4f) continue;
    if (Dot(e2, q) / det > 0) return true;
  }
  return false;
}

TEST_F(SkyTest, LeavesOutOnlyWhatTheRoomHides) {
  WriteBmpFile("sky.bmp", Image(2, 2, 0xFF80A0FFu));
  Sky sky;
  const RoomBox room = SpielFeld::Room();
  const Vector3 whole{-1000, -1000, -1000};  // an eye no box hides anything from
  const size_t full = sky.Dome({0, 0, 0}, {whole, whole}).TexturedItems().at(0).List.size();
  const Vector3 eyes[] = {
      {4, 10, -5.5f},    // White's preset view, above the walls
      {4, 3.2f, -2.6f},  // the introduction's view, inside
      {4, 3.9f, 4},      // inside, just under the wall top
      {0.3f, 0.3f, 9},   // low in a corner
      {-5, 6, 13},       // beyond a corner, above the walls
  };
  for (const Vector3& eye : eyes) {
    const DrawFieldCollection dome = sky.Dome(eye, room);
    const auto& list = dome.TexturedItems().at(0).List;
    EXPECT_LT(list.size(), full) << eye.x << "," << eye.y << "," << eye.z;
    int seen = 0;
    for (int pitch = -89; pitch <= 89; pitch += 2)
      for (int heading = 0; heading < 360; heading += 3) {
        const float p = pitch * 3.14159265f / 180, h = heading * 3.14159265f / 180;
        const Vector3 d{std::cos(p) * std::sin(h), std::sin(p), std::cos(p) * std::cos(h)};
        if (!SeesPastTheRoom(eye, d, room)) continue;
        ++seen;
        EXPECT_TRUE(MeetsATriangle(eye, d, list))
            << "no sky from " << eye.x << "," << eye.y << "," << eye.z << " at pitch " << pitch
            << ", heading " << heading;
        if (HasFailure()) return;
      }
    EXPECT_GT(seen, 100);
  }
}

}  // namespace
