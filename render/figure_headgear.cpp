#include "render/figure_headgear.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "render/tube.h"
#include "render/vectors.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A point on the brow ring's ellipse at angle a (0 forward), `out` beyond it.
Vector3 OnBrow(const HeadFrame& h, float height, float a, float outside) {
  return h.Brow + height * h.Up + (h.HalfWidth + outside) * std::sin(a) * h.Side +
         (h.HalfLength + outside) * std::cos(a) * h.Forward;
}

// The outward direction of the brow ring at angle a.
Vector3 Outward(const HeadFrame& h, float a) {
  return std::sin(a) * h.Side + std::cos(a) * h.Forward;
}

void AddHeadLoft(DrawFieldCollection& out, const HeadFrame& h, std::span<const LoftRing> rings,
                 int segments, const TextureRef& texture, float angle0 = 0,
                 float angle1 = 2 * kPi) {
  AddLoft(out, h.Brow, h.Up, h.Side, h.Forward, rings, segments, texture, angle0, angle1);
}

// A band of gold round the brow from `low` to `high`, `out` beyond the skull
// at its foot and `flare` more at its top, with points standing on its top
// rim: point j at angle start + j·step, `height` tall (the one in front
// `frontHeight`), leaning out by `lean`; and a jewel in front.
void AddBandWithPoints(DrawFieldCollection& out, const HeadFrame& h, float low, float high,
                       float outside, float flare, int points, float start, float step,
                       float frontHeight, float height, float lean, float radius,
                       const TextureRef& gold, const TextureRef& jewel) {
  const LoftRing band[] = {{low, h.HalfWidth + outside, h.HalfLength + outside},
                           {high, h.HalfWidth + outside + flare, h.HalfLength + outside + flare}};
  AddHeadLoft(out, h, band, 12, gold);
  ConeSpike cones[8];
  for (int j = 0; j < points && j < 8; ++j) {
    const float a = start + step * j;
    const Vector3 base = OnBrow(h, high, a, outside + flare - 0.004f);
    const float tall = std::abs(a) < 1e-4f ? frontHeight : height;
    cones[j] = {base, base + tall * h.Up + lean * Outward(h, a), radius};
  }
  AddConeList(out, std::span<const ConeSpike>(cones, std::min(points, 8)), gold, 4);
  AddSphereStrip(out, OnBrow(h, (low + high) / 2, 0, outside + flare + 0.006f), 0.016f, jewel, 6,
                 2);
}

}  // namespace

HeadFrame MakeHeadFrame(const Vector3& H, const Vector3& headDirection, const Vector3& headUp,
                        float ahead, float above, float halfWidth, float halfLength, float top) {
  HeadFrame f;
  f.Forward = ScaledToLength(headDirection, 1);
  f.Up = ScaledToLength(headUp, 1);
  f.Side = CrossProduct(f.Forward, f.Up);
  f.Brow = H + ahead * f.Forward + above * f.Up;
  f.HalfWidth = halfWidth;
  f.HalfLength = halfLength;
  f.Top = top;
  return f;
}

void AddCrown(DrawFieldCollection& out, const HeadFrame& h, const TextureRef& gold,
              const TextureRef& jewel) {
  // Eight points on the rim, the front one tallest, all leaning out a little.
  AddBandWithPoints(out, h, -0.005f, 0.05f, 0.014f, 0.008f, 8, 0, kPi / 4, 0.1f, 0.08f, 0.015f,
                    0.022f, gold, jewel);
}

void AddDiadem(DrawFieldCollection& out, const HeadFrame& h, const TextureRef& gold,
               const TextureRef& jewel, const TextureRef& veil) {
  const float w = h.HalfWidth, l = h.HalfLength;
  // The veil falls from the band over the back of the head to the shoulders.
  const LoftRing drape[] = {{0.02f, w + 0.016f, l + 0.016f},
                            {-0.1f, w + 0.035f, l + 0.035f},
                            {-0.26f, w + 0.08f, l + 0.07f}};
  AddHeadLoft(out, h, drape, 8, veil, 0.45f * kPi, 1.55f * kPi);
  // Three slender rays over the forehead, the middle one high.
  AddBandWithPoints(out, h, 0.0f, 0.024f, 0.012f, 0.006f, 3, -0.5f, 0.5f, 0.15f, 0.08f, 0.03f,
                    0.014f, gold, jewel);
}

void AddMitre(DrawFieldCollection& out, const HeadFrame& h, const TextureRef& cloth,
              const TextureRef& gold) {
  const float w = h.HalfWidth, l = h.HalfLength, top = h.Top;
  // Wide seen from the front, narrowing front to back towards a ridge.
  const LoftRing cap[] = {{-0.03f, w + 0.012f, l + 0.012f},
                          {top - 0.01f, w + 0.03f, 0.85f * l},
                          {top + 0.08f, w + 0.025f, 0.55f * l},
                          {top + 0.17f, 0.6f * w, 0.2f * l},
                          {top + 0.2f, 0, 0}};
  AddHeadLoft(out, h, cap, 10, cloth);
  const LoftRing band[] = {{-0.032f, w + 0.016f, l + 0.016f}, {0.01f, w + 0.02f, l + 0.018f}};
  AddHeadLoft(out, h, band, 10, gold);
  // A gold stripe up the front and the back.
  for (float s : {1.0f, -1.0f}) {
    const Vector3 low = h.Brow + 0.01f * h.Up + s * (l + 0.018f) * h.Forward;
    const Vector3 high = h.Brow + (top + 0.1f) * h.Up + s * (0.5f * l + 0.008f) * h.Forward;
    AddTube(out, low, 0.008f, high, 0.006f, gold, 4, 4);
  }
}

void AddCrestedHelmet(DrawFieldCollection& out, const HeadFrame& h, const TextureRef& metal,
                      const TextureRef& crest) {
  const float w = h.HalfWidth + 0.02f, l = h.HalfLength + 0.02f, top = h.Top + 0.025f;
  const LoftRing dome[] = {{-0.075f, w + 0.012f, l + 0.012f}, {-0.01f, w, l},
                           {0.5f * top, 0.87f * w, 0.87f * l}, {0.82f * top, 0.55f * w, 0.55f * l},
                           {top, 0, 0}};
  AddHeadLoft(out, h, dome, 10, metal);

  // The plume: a sweep over the helmet's top from the brow to the nape,
  // thickest over the crown and deep rather than wide.
  constexpr int kSteps = 8, kAround = 5;
  const Vector3 centre = h.Brow + 0.02f * h.Up;
  std::vector<TexturedVertex> grid;
  grid.reserve((kSteps + 1) * kAround);
  for (int k = 0; k <= kSteps; ++k) {
    const float t = float(k) / kSteps;
    const float a = 0.3f + t * (kPi - 0.45f);  // from the front over the top to the back
    const Vector3 radial = std::cos(a) * h.Forward + std::sin(a) * h.Up;
    const float bulge = std::sin(t * kPi);
    const Vector3 spine = centre + std::cos(a) * (l + 0.01f) * h.Forward +
                          std::sin(a) * (top + 0.02f) * h.Up + (0.05f * bulge) * radial;
    const float wide = 0.01f + 0.016f * bulge, deep = 0.012f + 0.05f * bulge;
    for (int i = 0; i < kAround; ++i) {
      const float phi = 2 * kPi * i / kAround;
      const Vector3 p = spine + wide * std::sin(phi) * h.Side + deep * std::cos(phi) * radial;
      grid.push_back({p.x, p.y, p.z, t, float(i) / kAround});
    }
  }
  // The rings run over the top from the front; in the middle the ring's
  // sine axis is the side and its cosine axis points up.
  const TexturedVertex &from = grid[(kSteps / 2) * kAround], &to = grid[(kSteps / 2 + 1) * kAround];
  const Vector3 run{to.x - from.x, to.y - from.y, to.z - from.z};
  AddGridStrip(out, grid.data(), kSteps + 1, kAround, true, crest,
               FacesOutward(h.Side, h.Up, run));
}

void AddHeavyHelmet(DrawFieldCollection& out, const HeadFrame& h, const TextureRef& metal,
                    const TextureRef& slit) {
  const float w = h.HalfWidth + 0.035f, l = h.HalfLength + 0.035f, top = h.Top + 0.03f;
  const LoftRing helm[] = {{-0.17f, w, l}, {top, w, l}, {top + 0.015f, 0.7f * w, 0.7f * l},
                           {top + 0.02f, 0, 0}};
  AddHeadLoft(out, h, helm, 12, metal);
  const LoftRing eyes[] = {{-0.05f, w + 0.003f, l + 0.003f}, {-0.028f, w + 0.003f, l + 0.003f}};
  AddHeadLoft(out, h, eyes, 6, slit, -1.1f, 1.1f);
}

void AddShield(DrawFieldCollection& out, const Vector3& centre, const Vector3& outward,
               float radius, const TextureRef& face, const TextureRef& metal) {
  const Vector3 n = ScaledToLength(outward, 1);
  const Vector3 a = ScaledToLength(PerpendicularVector(n), 1);
  const Vector3 b = CrossProduct(n, a);
  const float r = radius;
  const LoftRing rim[] = {{-0.012f, r, r}, {0.012f, r, r}, {0.016f, 0.95f * r, 0.95f * r}};
  AddLoft(out, centre, n, a, b, rim, 14, metal);
  const LoftRing front[] = {{0.016f, 0.95f * r, 0.95f * r}, {0.032f, 0.65f * r, 0.65f * r},
                            {0.04f, 0.25f * r, 0.25f * r}};
  AddLoft(out, centre, n, a, b, front, 14, face);
  const LoftRing boss[] = {{0.038f, 0.26f * r, 0.26f * r}, {0.06f, 0.16f * r, 0.16f * r},
                           {0.07f, 0, 0}};
  AddLoft(out, centre, n, a, b, boss, 8, metal);
}
