#include "render/sky.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "render/texture_table.h"

namespace {

constexpr float kRadius = 300;  // well inside the far plane
constexpr int kRings = 12, kSegments = 16;
constexpr float kPi = 3.14159265f;

// Whether the ray from `eye` along `d` meets the box (at a positive
// distance): the slab test.
bool RayMeetsBox(const Vector3& eye, const Vector3& d, const RoomBox& box) {
  float nearest = 0, farthest = 1e30f;
  const float o[3] = {eye.x, eye.y, eye.z}, v[3] = {d.x, d.y, d.z};
  const float lo[3] = {box.low.x, box.low.y, box.low.z}, hi[3] = {box.high.x, box.high.y, box.high.z};
  for (int a = 0; a < 3; ++a) {
    if (v[a] == 0) {
      if (o[a] < lo[a] || o[a] > hi[a]) return false;
      continue;
    }
    float t0 = (lo[a] - o[a]) / v[a], t1 = (hi[a] - o[a]) / v[a];
    if (t0 > t1) std::swap(t0, t1);
    nearest = std::max(nearest, t0);
    farthest = std::min(farthest, t1);
    if (nearest > farthest) return false;
  }
  return true;
}

// Whether the room hides the whole flat triangle of dome vertices
// `corners` (relative to the eye). From outside the room every ray that
// meets its box ends on the ground or a wall, and the rays that do form a
// convex cone: a triangle whose corners all lie in it lies in it whole.
// From inside, a ray gets out only through the top, climbing at least
// (wall top - eye height) / (farthest top corner) to the horizontal; a
// triangle whose corners all climb less (with room for the flat
// triangle's middle, at most 22.5 degrees around from its corners) stays
// inside. The box is taken a little smaller, so that no pixel at the
// room's edge is left to the clear colour.
bool RoomHides(const Vector3& eye, const Vector3* corners, int count, const RoomBox& room) {
  constexpr float kMargin = 0.05f;
  const RoomBox box{{room.low.x + kMargin, room.low.y + kMargin, room.low.z + kMargin},
                    {room.high.x - kMargin, room.high.y - kMargin, room.high.z - kMargin}};
  const bool inside = eye.x > box.low.x && eye.x < box.high.x && eye.z > box.low.z &&
                      eye.z < box.high.z && eye.y > box.low.y && eye.y < box.high.y;
  if (!inside) {
    for (int i = 0; i < count; ++i)
      if (!RayMeetsBox(eye, corners[i], box)) return false;
    return true;
  }
  float farthest = 0;
  for (float x : {box.low.x, box.high.x})
    for (float z : {box.low.z, box.high.z})
      farthest = std::max(farthest, std::hypot(x - eye.x, z - eye.z));
  const float climb = 0.9f * (box.high.y - eye.y) / farthest;
  for (int i = 0; i < count; ++i)
    if (corners[i].y >= climb * std::hypot(corners[i].x, corners[i].z)) return false;
  return true;
}

// The flat triangle a, b, c cut into kCuts² smaller ones in its plane
// (positions and texture coordinates taken linearly, so the picture stays
// the same), of which those the room does not hide are added to `list`.
// A dome triangle spans a quarter of the screen; its parts follow the
// room's outline far more closely.
constexpr int kCuts = 4;

void AddUnhidden(std::vector<TexturedVertex>& list, const TexturedVertex& a,
                 const TexturedVertex& b, const TexturedVertex& c, const Vector3& eye,
                 const RoomBox& room) {
  auto at = [&](int i, int j) {
    const float s = float(i) / kCuts, t = float(j) / kCuts, r = 1 - s - t;
    return TexturedVertex{r * a.x + s * b.x + t * c.x, r * a.y + s * b.y + t * c.y,
                          r * a.z + s * b.z + t * c.z, r * a.tu + s * b.tu + t * c.tu,
                          r * a.tv + s * b.tv + t * c.tv};
  };
  auto add = [&](const TexturedVertex& p, const TexturedVertex& q, const TexturedVertex& r) {
    const Vector3 corners[3] = {{p.x - eye.x, p.y - eye.y, p.z - eye.z},
                                {q.x - eye.x, q.y - eye.y, q.z - eye.z},
                                {r.x - eye.x, r.y - eye.y, r.z - eye.z}};
    if (!RoomHides(eye, corners, 3, room)) list.insert(list.end(), {p, q, r});
  };
  for (int j = 0; j < kCuts; ++j)
    for (int i = 0; i + j < kCuts; ++i) {
      add(at(i, j), at(i + 1, j), at(i, j + 1));
      if (i + j + 1 < kCuts) add(at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
    }
}

}  // namespace

Sky::Sky() {
  try {
    // 32 x 128 texels around a dome that fills the screen: always enlarged.
    texture_ = LoadTexture("sky.bmp", 32, 128, TextureUse::AlwaysEnlarged);
  } catch (const std::exception&) {
    // No picture: the clear colour shows, as before.
  }
}

DrawFieldCollection Sky::Dome(const Vector3& eye, const RoomBox& room) const {
  DrawFieldCollection dome;
  if (!texture_) return dome;
  TexturedItem item;
  item.Texture = texture_;
  // Rings of latitude from the top (v = 0) to the bottom (v = 1); the
  // picture's middle row is the horizon.
  auto vertex = [&](int ring, int segment) {
    const float latitude = kPi / 2 - kPi * ring / kRings;
    const float longitude = 2 * kPi * segment / kSegments;
    const float c = std::cos(latitude);
    return TexturedVertex{eye.x + kRadius * c * std::cos(longitude), eye.y + kRadius * std::sin(latitude),
                          eye.z + kRadius * c * std::sin(longitude),
                          static_cast<float>(segment) / kSegments, static_cast<float>(ring) / kRings};
  };
  for (int ring = 0; ring < kRings; ++ring)
    for (int segment = 0; segment < kSegments; ++segment) {
      const TexturedVertex a = vertex(ring, segment), b = vertex(ring, segment + 1);
      const TexturedVertex c = vertex(ring + 1, segment), d = vertex(ring + 1, segment + 1);
      AddUnhidden(item.List, a, b, c, eye, room);
      AddUnhidden(item.List, b, d, c, eye, room);
    }
  dome.AddItem(std::move(item));
  return dome;
}

void Sky::Draw(const Vector3& eye, const RoomBox& room) {
  if (!texture_) return;
  Device& device = TheDevice();
  const int32_t fog = device.GetRenderState(RenderState::FogEnable);
  device.SetRenderState(RenderState::FogEnable, 0);
  const float key[9] = {eye.x,       eye.y,       eye.z,       room.low.x, room.low.y,
                        room.low.z,  room.high.x, room.high.y, room.high.z};
  if (!built_ || !std::equal(key, key + 9, builtFor_)) {
    dome_ = Dome(eye, room);
    std::copy(key, key + 9, builtFor_);
    built_ = true;
  }
  dome_.Draw();
  device.SetRenderState(RenderState::FogEnable, fog);
}
