#include "render/figure_limbs.h"

#include "render/figure_strips.h"
#include "render/flat_shapes.h"
#include "render/joint.h"
#include "render/round_shapes.h"
#include "render/tube.h"
#include "render/vectors.h"

void AddLeg(DrawFieldCollection& out, const Vector3& a, const Vector3& b, const Vector3& h,
            float l1, float l2, int16_t skew, const TextureRef& thigh, const TextureRef& shin,
            const TextureRef& foot) {
  const Vector3 j = SolveJoint(a, l1, b, l2, h);
  // The knee's ends show where the leg bends, and the ankle's end stays
  // inside the ankle only while that is round enough: all are closed.
  AddLiddedTube(out, a, 0.08f, j + 0.02f * (j - a), 0.05f, thigh, 6, 5, TubeLids::Both);
  AddLiddedTube(out, j + 0.02f * (j - b), 0.05f, b, 0.03f, shin, 5, 5, TubeLids::Both);

  const Vector3 ankle = b + 0.05f * (b - j);
  const Vector3 down = ScaledToLength(b - j, 1.0f);
  const Vector3 forward = ScaledToLength(h, 1.0f);
  const Vector3 side = CrossProduct(forward, down);
  const Vector3 up = CrossProduct(forward, side);
  AddSphereStrip(out, ankle, 0.03f, foot, 6, 4);

  // Heel (i = 0) narrow and high, toe (i = 1) wide, flat and skewed;
  // j is the side, k the height of the corner.
  const float sigma = skew;
  BoxCorners corners;
  for (int s = 0; s <= 1; ++s) {
    for (int t = 0; t <= 1; ++t) {
      corners[0 + 2 * s + 4 * t] = ankle + (s / 20.0f - 0.025f) * side + (0.08f * t) * up;
      corners[1 + 2 * s + 4 * t] = ankle + (s / 10.0f - 0.06f) * side + (0.01f * t) * up +
                                   (0.175f + sigma / 40 - s * sigma / 20) * forward;
    }
  }
  AddBoxFromCorners(out, corners, foot, kNoOutline);
}

DrawFieldCollection MakeLeg(const Vector3& a, const Vector3& b, const Vector3& h, float l1,
                            float l2, int16_t skew, const TextureRef& thigh, const TextureRef& shin,
                            const TextureRef& foot) {
  DrawFieldCollection out;
  AddLeg(out, a, b, h, l1, l2, skew, thigh, shin, foot);
  return out;
}

void AddArm(DrawFieldCollection& out, const Vector3& s, const Vector3& e, const Vector3& g,
            float l1, float l2, const TextureRef& upper, const TextureRef& lower) {
  const Vector3 j = SolveJoint(s, l1, e, l2, -g);
  // Both ends of both parts may show (the shoulder, the bent elbow, the
  // wrist beside the hand): they are closed.
  AddClosedTube(out, s, 0.05f, j + 0.05f * (j - s), 0.035f, upper, 6, 6);
  AddClosedTube(out, j + 0.05f * (j - e), 0.035f, e, 0.025f, lower, 6, 6);
}

DrawFieldCollection MakeArm(const Vector3& s, const Vector3& e, const Vector3& g, float l1,
                            float l2, const TextureRef& upper, const TextureRef& lower) {
  DrawFieldCollection out;
  AddArm(out, s, e, g, l1, l2, upper, lower);
  return out;
}

void AddHand(DrawFieldCollection& out, const Vector3& p, const Vector3& v1_in, const Vector3& v2_in,
             int16_t bend, int16_t side, const TextureRef& texture, std::span<const float> numbers) {
  const Vector3 v1 = ScaledToLength(v1_in, 0.8f);  // along the fingers
  const Vector3 v2 = ScaledToLength(v2_in, 1.0f);  // across the palm
  const Vector3 n = static_cast<float>(side) * CrossProduct(v1, v2);  // out of the palm

  const Vector3 o = p - 0.03f * v2 - n / 200 - v1 / 100;
  AddBox(out, o, v1 / 10, n / 50, 0.06f * v2, texture, kNoOutline);

  if (bend == 1) {
    const float girth = 0.42f + (numbers.empty() ? 0.0f : numbers[0]);
    AddSpheroidStrip(out, o + v1 / 10 + n / 30, v2 / 12, texture, girth, 6, 4);
    return;
  }

  // Four fingers side by side across the palm, the outer ones shorter and
  // spread a little.
  const Vector3 first_base = p - 0.021f * v2 + n / 100 + v1 / 12;
  for (int k = 0; k < 4; ++k) {
    const float fk = static_cast<float>(k);
    const Vector3 base = first_base + (0.015f * fk) * v2;
    const float length = 0.08f * (1 - fk * fk / 100);
    const Vector3 direction = ScaledToLength(v1 + (fk / 15 - 0.1f) * v2, length);
    AddClosedTube(out, base, 0.0075f, base + direction, 0.005f, texture, 5, 5);
  }

  // The thumb on the near edge of the palm: spread for bend 0, laid along
  // the hand otherwise.
  const Vector3 thumb_base = p - 0.03f * v2 + n / 100 + v1 / 50;
  const Vector3 thumb_tip =
      bend == 0 ? thumb_base + v1 / 10 - v2 / 30 : thumb_base + v1 / 20 + v2 / 60;
  AddClosedTube(out, thumb_base, 0.015f, thumb_tip, 0.007f, texture, 5, 5);
}

DrawFieldCollection MakeHand(const Vector3& p, const Vector3& v1, const Vector3& v2, int16_t bend,
                             int16_t side, const TextureRef& texture,
                             std::span<const float> numbers) {
  DrawFieldCollection out;
  AddHand(out, p, v1, v2, bend, side, texture, numbers);
  return out;
}
