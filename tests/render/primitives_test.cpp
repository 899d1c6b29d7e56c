// Vertex counts, ring sizes and geometry of the tube and the shapes built on it.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "render/arc_tube.h"
#include "render/mesh_detail.h"
#include "render/round_shapes.h"
#include "render/tube.h"
#include "render/vectors.h"

namespace {

const float kPi = std::numbers::pi_v<float>;

Vector3 Pos(const TexturedVertex& v) { return {v.x, v.y, v.z}; }

float Distance(const Vector3& a, const Vector3& b) { return Length(a - b); }

std::vector<size_t> StripSizes(const DrawFieldCollection& c) {
  std::vector<size_t> sizes;
  for (const TexturedItem& item : c.TexturedItems()) {
    EXPECT_TRUE(item.List.empty());
    sizes.push_back(item.Strip.size());
  }
  return sizes;
}

TEST(Tube, BandSizes) {
  struct Case {
    int16_t nA, nB, nRings;
    std::vector<size_t> strips;
  } cases[] = {
      // nRings 0 makes max(|nA - nB|, 1) bands: 6/5 is one band from the
      // ring of 5 at P2 to the ring of 6 at P1, holding 5 pairs, a pair
      // fanning the sixth vertex and the closing pair.
      {6, 5, 0, {14}},
      {6, 6, 0, {14}},
      {5, 6, 0, {14}},
      {8, 5, 0, {14, 16, 18}},               // rings 5, 6, 7, 8 from P2 to P1
      {1, 6, 6, {14, 12, 10, 10, 8, 6}},     // rings 6 5 4 4 3 2 1
      {6, 1, 1, {14}},                       // a cone's single band
      {4, 4, 3, {10, 10, 10}},
  };
  for (const Case& c : cases) {
    DrawFieldCollection tube =
        MakeTube({0, 0, 0}, 1, {0, 1, 0}, 0.5f, nullptr, c.nA, c.nB, c.nRings);
    EXPECT_EQ(StripSizes(tube), c.strips) << c.nA << "/" << c.nB << "/" << c.nRings;
    EXPECT_TRUE(tube.LineItems().empty());
  }
}

TEST(Tube, RingSizesRoundHalfToEven) {
  auto sizes = [](int nA, int nB, int n) {
    std::vector<int> out;
    for (int j = 0; j <= n; ++j) out.push_back(TubeRingSize(nA, nB, n, j));
    return out;
  };
  EXPECT_EQ(sizes(1, 6, 6), (std::vector<int>{6, 5, 4, 4, 3, 2, 1}));
  EXPECT_EQ(sizes(6, 5, 2), (std::vector<int>{5, 6, 6}));
  EXPECT_EQ(sizes(7, 8, 2), (std::vector<int>{8, 8, 7}));
}

TEST(Tube, RingsLieOnTheirRadiiAndClose) {
  const Vector3 p1{1, 0, 2}, p2{1, 3, 2};
  DrawFieldCollection tube = MakeTube(p1, 0.5f, p2, 0.25f, nullptr, 6, 6);
  const auto& strip = tube.TexturedItems().at(0).Strip;
  ASSERT_EQ(strip.size(), 14u);
  // Ring 0 (even strip places) lies at P2, ring 1 at P1.
  for (size_t k = 0; k < strip.size(); k += 2) {
    EXPECT_NEAR(Distance(Pos(strip[k]), p2), 0.25f, 1e-5f);
    EXPECT_NEAR(strip[k].y, 3, 1e-5f);
    EXPECT_NEAR(Distance(Pos(strip[k + 1]), p1), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(strip[k].tu, 0);
    EXPECT_FLOAT_EQ(strip[k + 1].tu, 1);
  }
  // The closing pair repeats vertex 0 of each ring.
  EXPECT_EQ(Pos(strip[12]).x, Pos(strip[0]).x);
  EXPECT_EQ(Pos(strip[13]).z, Pos(strip[1]).z);
  EXPECT_FLOAT_EQ(strip[2].tv, 1.0f / 6);
}

TEST(Tube, LargeAndSmallRingsAlike) {
  // Ring sizes on both sides of the precomputed closed-ring range.
  for (int16_t n : {1, 3, 8, 24, 64, 65, 100}) {
    // From z 2 down to 0 these axes face outwards: the vertices come in
    // the order of their angles.
    TubeAxes axes{true, {1, 0, 0}, true, {0, 1, 0}};
    DrawFieldCollection tube =
        MakeTube({0, 0, 2}, 0.5f, {0, 0, 0}, 0.5f, nullptr, n, n, 0, 0, kFullTurn, axes);
    const auto& strip = tube.TexturedItems().at(0).Strip;
    ASSERT_EQ(strip.size(), 2u * n + 2) << n;
    for (size_t k = 0; k + 2 < strip.size(); k += 2) {
      // Vertex i sits at angle i·2π/n: U (x) by the sine, V (y) by the cosine.
      double angle = 2 * std::numbers::pi * static_cast<double>(k / 2) / n;
      EXPECT_NEAR(strip[k].x, 0.5 * std::sin(angle), 1e-5) << n << " " << k;
      EXPECT_NEAR(strip[k].y, 0.5 * std::cos(angle), 1e-5) << n << " " << k;
    }
  }
}

TEST(Tube, PartialAngleRangeStopsOneStepShort) {
  const float a0 = -kPi / 2, a1 = 0.7f * kPi;
  TubeAxes axes{true, {1, 0, 0}, true, {0, 0, 1}};
  DrawFieldCollection tube = MakeTube({0, 0, 0}, 1, {0, 1, 0}, 1, nullptr, 8, 8, 0, a0, a1, axes);
  const auto& strip = tube.TexturedItems().at(0).Strip;
  ASSERT_EQ(strip.size(), 18u);
  const float last = a0 + 7.0f / 8 * (a1 - a0);
  EXPECT_NEAR(strip[14].x, std::sin(last), 1e-5f);
  EXPECT_NEAR(strip[14].z, std::cos(last), 1e-5f);
  // The band closes across the gap back to the first vertex.
  EXPECT_NEAR(strip[16].x, std::sin(a0), 1e-5f);
}

TEST(Tube, GivenAxesAreNotNormalised) {
  TubeAxes axes{true, {0.15f, 0, 0}, true, {0, 0, 0.09f}};
  DrawFieldCollection tube = MakeTube({0, 0, 0}, 2, {0, 1, 0}, 2, nullptr, 4, 4, 1, 0, kFullTurn, axes);
  const auto& strip = tube.TexturedItems().at(0).Strip;
  EXPECT_NEAR(strip[0].z, 0.18f, 1e-6f);   // angle 0: V·cos
  EXPECT_NEAR(strip[2].x, 0.30f, 1e-6f);   // angle π/2: U·sin
}

TEST(Tube, DegenerateInputs) {
  EXPECT_THROW(MakeTube({1, 1, 1}, 1, {1, 1, 1}, 1, nullptr, 5, 5), std::domain_error);
  EXPECT_THROW(MakeTube({0, 0, 0}, 1, {0, 1, 0}, 1, nullptr, -1, 5), std::invalid_argument);
  // Coincident ends are fine when both axes are given (a flat disc).
  TubeAxes axes{true, {1, 0, 0}, true, {0, 0, 1}};
  EXPECT_NO_THROW(MakeTube({1, 1, 1}, 1, {1, 1, 1}, 0, nullptr, 5, 5, 0, 0, kFullTurn, axes));
  // A ring of no vertices is its centre point: no vertex strays to the origin.
  DrawFieldCollection tube = MakeTube({5, 5, 5}, 1, {5, 6, 5}, 1, nullptr, 4, 0, 1);
  for (const TexturedVertex& v : tube.TexturedItems().at(0).Strip) EXPECT_GT(v.x, 3.0f);
}

TEST(Cone, NarrowsToTheApex) {
  DrawFieldCollection cone = MakeCone({0, 0, 0}, {0, 2, 0}, 0.5f, nullptr, 6);
  ASSERT_EQ(StripSizes(cone), std::vector<size_t>{14});
  const auto& strip = cone.TexturedItems()[0].Strip;
  for (const TexturedVertex& v : strip) {
    bool at_apex = Distance(Pos(v), {0, 2, 0}) < 1e-6f;
    bool on_base = std::fabs(v.y) < 1e-6f && std::fabs(Length(Pos(v)) - 0.5f) < 1e-5f;
    EXPECT_TRUE(at_apex || on_base);
  }
}

TEST(Ellipsoid, ItemCountsAndSurface) {
  struct Case { int16_t bands; size_t items; } cases[] = {{1, 2}, {2, 2}, {3, 3}, {4, 4}, {7, 7}};
  const Vector3 c{1, 2, 3}, a{0, 0.5f, 0}, u{0.3f, 0, 0}, v{0, 0, 0.2f};
  for (const Case& k : cases) {
    DrawFieldCollection e = MakeEllipsoid(c, a, u, v, nullptr, 6, k.bands);
    EXPECT_EQ(e.TexturedItems().size(), k.items) << k.bands;
    // Every vertex satisfies the ellipsoid's equation.
    for (const TexturedItem& item : e.TexturedItems()) {
      for (const TexturedVertex& vert : item.Strip) {
        Vector3 d = Pos(vert) - c;
        float q = d.x * d.x / 0.09f + d.y * d.y / 0.25f + d.z * d.z / 0.04f;
        EXPECT_NEAR(q, 1.0f, 1e-4f);
      }
    }
  }
  EXPECT_THROW(MakeEllipsoid(c, a, u, v, nullptr, 6, 0), std::invalid_argument);
}

TEST(Ellipsoid, SphereAndSpheroidRadii) {
  DrawFieldCollection sphere = MakeSphere({2, 0, 0}, 0.03f, nullptr, 6, 4);
  EXPECT_EQ(sphere.TexturedItems().size(), 4u);
  for (const TexturedItem& item : sphere.TexturedItems())
    for (const TexturedVertex& v : item.Strip) EXPECT_NEAR(Distance(Pos(v), {2, 0, 0}), 0.03f, 1e-6f);

  // Equator factor 0.5: the equator ring lies at half the polar length.
  DrawFieldCollection spheroid = MakeSpheroid({0, 0, 0}, {0, 0, 2}, nullptr, 0.5f, 8, 2);
  for (const TexturedVertex& v : spheroid.TexturedItems()[0].Strip) {
    if (std::fabs(v.z) < 1e-6f) {
      EXPECT_NEAR(std::hypot(v.x, v.y), 1.0f, 1e-5f);
    }
  }
  EXPECT_THROW(MakeSphere({0, 0, 0}, 0, nullptr, 6, 4), std::domain_error);
}

TEST(Arc, StepsAndPath) {
  DrawFieldCollection half = MakeArc({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, 2, 0.1f, 24, 6, nullptr, kPi);
  EXPECT_EQ(half.TexturedItems().size(), 12u);
  // The last step ends at the far side of the circle: (−2, 0, 0).
  const auto& last = half.TexturedItems().back().Strip;
  Vector3 end_centre{};
  // Ring 0 (the even places, without the closing pair) lies at the end.
  for (size_t k = 0; k + 2 < last.size(); k += 2) end_centre += Pos(last[k]);
  end_centre = end_centre / static_cast<float>(last.size() / 2 - 1);
  EXPECT_NEAR(end_centre.x, -2, 1e-3f);
  EXPECT_NEAR(end_centre.y, 0, 1e-3f);

  // Three steps for 0.8 radians at 24 per turn (the bow's limbs).
  EXPECT_EQ(MakeArc({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, 0.45f, 0.008f, 24, 6, nullptr, 0.8f)
                .TexturedItems().size(), 3u);
  EXPECT_THROW(MakeArc({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, 1, 0.1f, 0, 6, nullptr, 1), std::invalid_argument);
}

TEST(Arc, HelixNarrowsItsRings) {
  DrawFieldCollection helix = MakeArcTube({0, 0, 0}, {0, 0, 1}, 1, 0.2f, 0.1f, {0, 1, 0}, {1, 0, 0},
                                          8, 4, 4, 1.0f, nullptr);
  // Steps 8→7, 7→6, 6→5, 5→4, each one band.
  EXPECT_EQ(StripSizes(helix), (std::vector<size_t>{18, 16, 14, 12}));
}

// Figures far from the eye are built with fewer vertices around the rings
// of their closed tubes and ellipsoids; open tubes keep theirs.
TEST(MeshDetail, ReducedRings) {
  struct Case { int n, reduced; } cases[] = {
      {1, 1}, {3, 3}, {4, 4}, {5, 4}, {6, 4}, {8, 5}, {12, 8}, {14, 9}};
  for (const Case& c : cases) {
    EXPECT_EQ(RingVertices(c.n), c.n) << "full detail unless asked";
    const ScopedMeshDetail reduced(MeshDetail::Reduced);
    EXPECT_EQ(RingVertices(c.n), c.reduced) << c.n;
  }
  EXPECT_EQ(EllipsoidBands(8), 8);
  {
    const ScopedMeshDetail reduced(MeshDetail::Reduced);
    for (auto [bands, reducedBands] : {std::pair{2, 2}, {4, 4}, {6, 4}, {8, 4}, {12, 6}})
      EXPECT_EQ(EllipsoidBands(bands), reducedBands) << bands;
  }
  EXPECT_EQ(CurrentMeshDetail(), MeshDetail::Full) << "the scope restores the detail before";
  EXPECT_EQ(DetailForScale(70), MeshDetail::Reduced);
  EXPECT_EQ(DetailForScale(300), MeshDetail::Full);

  DrawFieldCollection reduced;
  {
    const ScopedMeshDetail scope(MeshDetail::Reduced);
    AddClosedTube(reduced, {0, 0, 0}, 0.1f, {0, 1, 0}, 0.1f, nullptr, 6, 6);
    AddTube(reduced, {0, 0, 0}, 0.1f, {0, 1, 0}, 0.1f, nullptr, 6, 6);
  }
  // The closed tube: a band of 2·4 + 2 and lids of 2 + 2 triangles; the
  // open one a band of 2·6 + 2.
  ASSERT_EQ(reduced.TexturedItems().size(), 2u);
  EXPECT_EQ(reduced.TexturedItems()[0].Strip.size(), 10u);
  EXPECT_EQ(reduced.TexturedItems()[0].List.size(), 12u);
  for (const TexturedVertex& v : reduced.TexturedItems()[0].Strip)
    EXPECT_NEAR(std::hypot(v.x, v.z), 0.1f, 1e-5f);
  EXPECT_EQ(reduced.TexturedItems()[1].Strip.size(), 14u);
}

}  // namespace
