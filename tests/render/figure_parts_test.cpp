// Item counts and key points of the figure building blocks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "render/figure_body.h"
#include "render/figure_limbs.h"
#include "render/figure_strips.h"
#include "render/figure_weapons.h"
#include "render/round_shapes.h"
#include "render/vectors.h"

namespace {

Vector3 Pos(const TexturedVertex& v) { return {v.x, v.y, v.z}; }

// Centre of ring 0 of a band (the even strip places without the closing pair).
Vector3 FirstRingCentre(const TexturedItem& band) {
  Vector3 sum{};
  int n = 0;
  for (size_t k = 0; k + 2 < band.Strip.size(); k += 2, ++n) sum += Pos(band.Strip[k]);
  return sum / static_cast<float>(n);
}

float Reach(const TexturedItem& item, const Vector3& from, const Vector3& dir) {
  float best = -1e9f;
  for (const auto* vertices : {&item.Strip, &item.List})
    for (const TexturedVertex& v : *vertices) best = std::max(best, Dot(Pos(v) - from, dir));
  return best;
}

TEST(FigureParts, ItemCounts) {
  const Vector3 o{0.5f, 0, 0.5f}, up{0, 1, 0}, fwd{0, 0, 1}, right{1, 0, 0};
  struct Case { const char* name; DrawFieldCollection mesh; size_t items; } cases[] = {
      // handle, ball, the 18 spikes as one list
      {"mace", MakeMace(o, up), 3},
      {"spear", MakeSpear(o, up, nullptr, 0.02f), 2},
      {"staff", MakeStaff(o, up), 2},
      {"spike with shaft", MakeSpike(o, o + up, 0.02f, true, o + 2 * up, 0.01f), 2},
      {"spike", MakeSpike(o, o + up, 0.02f, false), 1},
      {"sword", MakeStandardSword(o, up, right, nullptr, nullptr), 3},
      {"axe", MakeAxe(o, up, right), 2},
      // grip, 2 × (3 limb steps + string), arrow shaft and point
      {"bow", MakeBow(o, up, right, 0, false), 9},
      {"bow with arrow", MakeBow(o, up, right, 1, true), 11},
      // thigh (6 to 5: one band), shin, ankle sphere (one strip), foot
      {"leg", MakeLeg(o + 0.85f * up, o, fwd, 0.4f, 0.45f, 0, nullptr, nullptr, nullptr), 4},
      {"arm", MakeArm(o + up, o + 0.5f * up + 0.2f * fwd, fwd, 0.3f, 0.3f, nullptr, nullptr), 2},
      {"fist", MakeHand(o, up, right, 1, 1, nullptr), 2},
      {"open hand", MakeHand(o, up, right, 0, -1, nullptr), 6},
      // shoulders, two hips (each one strip), waist, chest; then the 8 spikes
      // as one list
      {"body", MakeBody(o, fwd, o + 0.6f * up, fwd, nullptr, false), 5},
      {"spiked body", MakeBody(o, fwd, o + 0.6f * up, fwd, nullptr, true), 6},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.mesh.TexturedItems().size(), c.items) << c.name;
    EXPECT_TRUE(c.mesh.LineItems().empty()) << c.name;
    for (const TexturedItem& item : c.mesh.TexturedItems())
      for (const TexturedVertex& v : item.Strip) ASSERT_TRUE(std::isfinite(v.x + v.y + v.z)) << c.name;
  }
}

TEST(FigureParts, FootToeFollowsTheSkew) {
  // Standing leg: hip above the foot, facing +z. Toe corners of the foot box
  // are strip places 2 (side 0) and 4 (side 1) of the box's strip; the ankle
  // lies 0.0225 below the foot point. The foot's corners (toe, side, up)
  // make a right-handed frame, so its strip runs backwards: place n is the
  // item's vertex 18 - n.
  struct Case { int16_t skew; float side0, side1; } cases[] = {{0, 0.175f, 0.175f}, {2, 0.225f, 0.125f}, {-2, 0.125f, 0.225f}};
  for (const Case& c : cases) {
    DrawFieldCollection leg = MakeLeg({0, 0.85f, 0}, {0, 0, 0}, {0, 0, 1}, 0.4f, 0.45f, c.skew, nullptr, nullptr, nullptr);
    const auto& strip = leg.TexturedItems().back().Strip;
    ASSERT_EQ(strip.size(), 19u);
    const std::vector<TexturedVertex> foot(strip.rbegin(), strip.rend());
    EXPECT_NEAR(foot[2].z, c.side0, 1e-5f) << c.skew;
    EXPECT_NEAR(foot[4].z, c.side1, 1e-5f) << c.skew;
    EXPECT_NEAR(foot[0].z, 0, 1e-5f);            // heel at the ankle
    EXPECT_NEAR(foot[0].y, -0.0225f, 1e-5f);
    EXPECT_NEAR(foot[1].y, -0.0225f + 0.08f, 1e-5f);  // heel top
  }
}

TEST(FigureParts, KneeBendsForwardAndElbowAgainstTheHint) {
  DrawFieldCollection leg = MakeLeg({0, 0.7f, 0}, {0, 0, 0}, {0, 0, 1}, 0.4f, 0.45f, 0, nullptr, nullptr, nullptr);
  // The shin's first band starts at the knee end (ring 0 at P2 = foot, so
  // look at the thigh's end instead: ring 0 of its first band).
  Vector3 knee = FirstRingCentre(leg.TexturedItems()[0]);
  EXPECT_GT(knee.z, 0.1f);

  DrawFieldCollection arm = MakeArm({0, 1, 0}, {0, 0.5f, 0}, {0, 0, 1}, 0.3f, 0.3f, nullptr, nullptr);
  Vector3 elbow = FirstRingCentre(arm.TexturedItems()[0]);
  EXPECT_LT(elbow.z, -0.1f);
}

TEST(FigureParts, SwordBladeShortOfTheGripStaysInside) {
  const Vector3 p{0, 0, 0}, d{0, 1, 0}, f{1, 0, 0};
  DrawFieldCollection sword = MakeSword(p, d, f, nullptr, nullptr, 0.1f, 0.15f, 0.015f, 0.02f, 0.001f, 0.05f, 0.002f);
  ASSERT_EQ(sword.TexturedItems().size(), 3u);
  const TexturedItem& blade = sword.TexturedItems()[0];
  const TexturedItem& grip = sword.TexturedItems()[1];
  EXPECT_LE(Reach(blade, p, d), Reach(grip, p, d) + 1e-6f);
  // Rhombic section: 0.02 wide, 0.002 thick.
  EXPECT_NEAR(Reach(blade, p, f), 0.01f, 1e-6f);
  EXPECT_NEAR(Reach(blade, p, {0, 0, 1}), 0.001f, 1e-6f);
}

TEST(FigureParts, BowNockAndLimbs) {
  const Vector3 p{0, 0, 0}, v1{0, 1, 0}, v2{1, 0, 0};
  for (int16_t draw : {0, 1}) {
    DrawFieldCollection bow = MakeBow(p, v1, v2, draw, true);
    // The arrow's shaft starts at the nock: 0.51 along v1 undrawn, 0.21 drawn.
    const TexturedItem& shaft = bow.TexturedItems()[9];
    float nock = 1e9f;
    for (const TexturedVertex& v : shaft.Strip) nock = std::min(nock, v.y);
    EXPECT_NEAR(nock, draw ? 0.21f : 0.51f, 0.005f) << draw;
    // The arrow's point reaches half a unit beyond the nock.
    EXPECT_NEAR(Reach(bow.TexturedItems()[10], p, v1), nock + 0.5f, 0.005f) << draw;
  }
}

TEST(FigureParts, AxeBladeIsMirroredThroughTheHandleTop) {
  DrawFieldCollection axe = MakeAxe({0, 0, 0}, {0, 2, 0}, {1, 1, 0});
  const auto& blade = axe.TexturedItems()[1].Strip;
  ASSERT_EQ(blade.size(), 19u);
  // Corner 0 (strip place 0) mirrors corner 7 (place 13) through (0, 0.7, 0).
  EXPECT_NEAR(blade[0].x + blade[13].x, 0, 1e-6f);
  EXPECT_NEAR(blade[0].y + blade[13].y, 1.4f, 1e-6f);
  // Outer corners stand 0.1 out along the blade direction, made square to the handle.
  EXPECT_NEAR(std::fabs(blade[4].x), 0.1f, 1e-6f);  // corner 3, outer
}

TEST(FigureParts, HandSideMirrorsTheFist) {
  auto fist_side = [](int16_t side) {
    DrawFieldCollection hand = MakeHand({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, 1, side, nullptr);
    float sum = 0;
    for (size_t i = 1; i < hand.TexturedItems().size(); ++i)
      for (const TexturedVertex& v : hand.TexturedItems()[i].Strip) sum += v.z;
    return sum;
  };
  EXPECT_LT(fist_side(1) * fist_side(-1), 0);
  // A larger first number makes a thicker fist.
  std::vector<float> extra{0.3f};
  DrawFieldCollection thin = MakeHand({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, 1, 1, nullptr);
  DrawFieldCollection thick = MakeHand({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, 1, 1, nullptr, extra);
  const Vector3 n{0, 0, 1};
  EXPECT_GT(Reach(thick.TexturedItems()[1], {0, 0, 0}, n), Reach(thin.TexturedItems()[1], {0, 0, 0}, n));
}

TEST(FigureParts, BodySpikesStandBehind) {
  const Vector3 p{0, 0.5f, 0}, fwd{0, 0, 1}, z{0, 1.1f, 0};
  DrawFieldCollection body = MakeBody(p, fwd, z, fwd, nullptr, true);
  const auto& items = body.TexturedItems();
  ASSERT_EQ(items.size(), 6u);
  // Eight cones of six triangles in one list: seven along the back, then
  // the one at the neck.
  const std::vector<TexturedVertex>& spikes = items[5].List;
  ASSERT_EQ(spikes.size(), 8u * 6 * 3);
  for (size_t k = 0; k < 7 * 18; ++k) EXPECT_LT(spikes[k].z, -0.01f) << "spike " << k / 18;
  // The neck spike points up and back from the neck point.
  TexturedItem neck;
  neck.List.assign(spikes.begin() + 7 * 18, spikes.end());
  EXPECT_GT(Reach(neck, z, {0, 1, 0}), 0.09f);
  EXPECT_GT(Reach(neck, z, {0, 0, -1}), 0.09f);
}

// Every vertex of one mesh stands on a vertex of the other.
bool SameVertices(const DrawFieldCollection& a, const DrawFieldCollection& b) {
  std::vector<Vector3> pa, pb;
  for (const auto* c : {&a, &b})
    for (const TexturedItem& item : c->TexturedItems())
      for (const auto* vertices : {&item.Strip, &item.List})
        for (const TexturedVertex& v : *vertices) (c == &a ? pa : pb).push_back(Pos(v));
  const auto covered = [](const std::vector<Vector3>& from, const std::vector<Vector3>& in) {
    for (const Vector3& p : from)
      if (std::none_of(in.begin(), in.end(),
                       [&](const Vector3& q) { return Length(p - q) < 1e-5f; }))
        return false;
    return true;
  };
  return !pa.empty() && covered(pa, pb) && covered(pb, pa);
}

// The one-item shapes of the figures are the primitives' shapes: the same
// vertices, only joined into one strip or list.
TEST(FigureStrips, OneItemShapesKeepThePrimitivesVertices) {
  const Vector3 c{1, 2, 3}, a{0.1f, 0.3f, 0}, u{0.2f, 0, 0}, v{0, 0, 0.15f};
  for (int16_t bands : {2, 4, 8}) {
    DrawFieldCollection strip;
    AddEllipsoidStrip(strip, c, a, u, v, nullptr, 6, bands);
    ASSERT_EQ(strip.TexturedItems().size(), 1u);
    EXPECT_TRUE(SameVertices(strip, MakeEllipsoid(c, a, u, v, nullptr, 6, bands))) << bands;
  }
  DrawFieldCollection sphere;
  AddSphereStrip(sphere, c, 0.03f, nullptr, 6, 4);
  EXPECT_TRUE(SameVertices(sphere, MakeSphere(c, 0.03f, nullptr, 6, 4)));

  const ConeSpike cones[] = {{c, c + a, 0.02f}, {c, c + u, 0.03f}};
  DrawFieldCollection list, separate;
  AddConeList(list, cones, nullptr, 6);
  ASSERT_EQ(list.TexturedItems().size(), 1u);
  EXPECT_EQ(list.TexturedItems()[0].List.size(), 2u * 6 * 3);
  for (const ConeSpike& cone : cones) AddCone(separate, cone.base, cone.apex, cone.radius, nullptr, 6);
  EXPECT_TRUE(SameVertices(list, separate));

  // A loft of two rings is a tube: a closed one wraps, a partial one stops.
  const LoftRing rings[] = {{0, 0.1f, 0.2f}, {1, 0.1f, 0.2f}};
  DrawFieldCollection closed, partial;
  // (Sides along z and forward along x face outwards as the rings rise: the
  // vertices come in the order of their angles.)
  AddLoft(closed, c, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}, rings, 8, nullptr);
  AddLoft(partial, c, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}, rings, 8, nullptr, -1, 1);
  EXPECT_EQ(closed.TexturedItems()[0].Strip.size(), 2u * 9);
  EXPECT_EQ(partial.TexturedItems()[0].Strip.size(), 2u * 9);
  EXPECT_NEAR(closed.TexturedItems()[0].Strip.back().x, c.x + 0.2f, 1e-6f) << "back to angle 0";
  EXPECT_NEAR(partial.TexturedItems()[0].Strip.back().z, c.z + 0.1f * std::sin(1.0f), 1e-6f);
}

}  // namespace
