#include "render/sky.h"

#include <cmath>
#include <exception>

#include "render/texture_table.h"

namespace {

constexpr float kRadius = 300;  // well inside the far plane
constexpr int kRings = 12, kSegments = 16;
constexpr float kPi = 3.14159265f;

}  // namespace

Sky::Sky() {
  try {
    // 32 x 128 texels around a dome that fills the screen: always enlarged.
    texture_ = LoadTexture("sky.bmp", 32, 128, TextureUse::AlwaysEnlarged);
  } catch (const std::exception&) {
    // No picture: the clear colour shows, as before.
  }
}

DrawFieldCollection Sky::Dome(const Vector3& eye) const {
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
      item.List.insert(item.List.end(), {a, b, c, b, d, c});
    }
  dome.AddItem(std::move(item));
  return dome;
}

void Sky::Draw(const Vector3& eye) {
  if (!texture_) return;
  Device& device = TheDevice();
  const int32_t fog = device.GetRenderState(RenderState::FogEnable);
  device.SetRenderState(RenderState::FogEnable, 0);
  Dome(eye).Draw();
  device.SetRenderState(RenderState::FogEnable, fog);
}
