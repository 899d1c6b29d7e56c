// The vector helpers and the limb joint solver.

#include "render/vectors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "render/joint.h"

namespace {

// Compares each component with its own absolute tolerance, so a miss names the axis that is off
// rather than a vector length.
void ExpectNear(const Vector3& got, const Vector3& want, float tol = 1e-5f) {
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
  EXPECT_NEAR(got.z, want.z, tol);
}

// Each case checks both the expected vector and that it is orthogonal to the input, e.g.
// {1,2,3}·{-5.5,1.1,1.1} = -5.5 + 2.2 + 3.3 = 0.
TEST(Vectors, PerpendicularVectorFollowsTheFirstNonZeroComponent) {
  struct Case { Vector3 a, want; } cases[] = {
      {{0, 0, 2}, {1.1f, 1.1f, 0}},
      {{2, 0, 0}, {0, 1.1f, 1.1f}},
      {{0, 4, 0}, {1.1f, 0, 1.1f}},
      {{1, 2, 3}, {-5.5f, 1.1f, 1.1f}},
  };
  for (const Case& c : cases) {
    Vector3 p = PerpendicularVector(c.a);
    ExpectNear(p, c.want);
    EXPECT_NEAR(Dot(p, c.a), 0, 1e-5f);
  }
  // A zero vector has no non-zero component to follow, so it must throw.
  EXPECT_THROW(PerpendicularVector({0, 0, 0}), std::domain_error);
}

TEST(Vectors, ScaleToLength) {
  Vector3 v{3, 4, 0};
  // Scales in place: {3,4,0} has length 5, so reaching 10 doubles every component.
  ScaleToLength(v, 10);
  ExpectNear(v, {6, 8, 0});
  ScaleToLength(v, 1);
  ExpectNear(v, {0.6f, 0.8f, 0});
  Vector3 zero{};
  EXPECT_THROW(ScaleToLength(zero, 1), std::domain_error);
}

TEST(Vectors, CrossProductIsLeftToRightInComponents) {
  ExpectNear(CrossProduct({1, 0, 0}, {0, 1, 0}), {0, 0, 1});
  ExpectNear(CrossProduct({0, 1, 0}, {1, 0, 0}), {0, 0, -1});
  // Worked: (2·6 − 3·5, 3·4 − 1·6, 1·5 − 2·4) = (-3, 6, -3).
  ExpectNear(CrossProduct({1, 2, 3}, {4, 5, 6}), {-3, 6, -3});
}

TEST(Vectors, AxisPointTakesTheLastAxisWithTheFirstWeight) {
  // Origin plus weights taken in reverse order against the axes: z gets 1, y gets 2, x gets 3,
  // giving {4,4,4}; the second call confirms the first weight lands on the third axis.
  ExpectNear(AxisPoint({1, 2, 3}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 1, 2, 3), {4, 4, 4});
  ExpectNear(AxisPoint({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 1, 0, 0), {0, 0, 1});
}

TEST(SolveJoint, StretchedLimbPutsTheJointOnTheLine) {
  Vector3 a{0, 0, 0}, b{0, -0.85f, 0};
  Vector3 j = SolveJoint(a, 0.4f, b, 0.45f, {0, 0, 1});
  // The lengths 0.4 + 0.45 equal the 0.85 distance exactly, so the joint sits 0.4 down the
  // straight line.
  ExpectNear(j, {0, -0.4f, 0});
  EXPECT_NEAR(Length(j - b), 0.45f, 1e-5f);
}

TEST(SolveJoint, BentLimbBendsTowardsTheHint) {
  Vector3 a{0, 0, 0}, b{0, -0.5f, 0};
  Vector3 j = SolveJoint(a, 0.4f, b, 0.4f, {0, 0, 1});
  // Equal lengths over a distance of 0.5 put the joint halfway (y = -0.25), offset by sqrt(0.16 −
  // 0.0625) ≈ 0.31225 along the hint.
  ExpectNear(j, {0, -0.25f, 0.3122499f});
  EXPECT_NEAR(Length(j - a), 0.4f, 1e-5f);
  EXPECT_NEAR(Length(j - b), 0.4f, 1e-5f);
  // Only the part of the hint across the limb counts.
  ExpectNear(SolveJoint(a, 0.4f, b, 0.4f, {0, 5, -2}), {0, -0.25f, -0.3122499f});
}

TEST(SolveJoint, UnreachableOrDegenerateEnds) {
  // Too far apart: on the line, L2's share from B.
  Vector3 j = SolveJoint({0, 0, 0}, 0.4f, {0, -2, 0}, 0.4f, {0, 0, 1});
  EXPECT_NEAR(j.z, 0, 1e-6f);
  EXPECT_NEAR(j.y, -1.0f, 1e-5f);
  // Stretched with a hint along the limb: nothing to bend towards, no need to.
  ExpectNear(SolveJoint({0, 0, 0}, 0.4f, {0, -0.85f, 0}, 0.45f, {0, 1, 0}), {0, -0.4f, 0});
  // Coincident ends give no direction to place the joint along, so the solver must throw.
  EXPECT_THROW(SolveJoint({1, 1, 1}, 0.4f, {1, 1, 1}, 0.4f, {0, 0, 1}), std::domain_error);
}

}  // namespace
