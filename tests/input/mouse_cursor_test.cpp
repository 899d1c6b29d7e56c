// The pointer arrow: its tip projects onto the cursor's screen point.

#include "input/mouse_cursor.h"

#include <gtest/gtest.h>

#include "platform/null_device.h"
#include "render/vectors.h"

namespace {

// Projects a world point with the game's camera (pi/4 high, the screen's
// aspect) to screen units.
Vector3 Project(const Vector3& p, const Vector3& eye, const Vector3& at, float aspect) {
  Matrix4 m = LookAtLH(eye, at, {0, 1, 0}) * PerspectiveFovLH(0.785398f, aspect, 0.1f, 1024.0f);
  Vector4 c = TransformPoint(p, m);
  return {c.x / c.w, c.y / c.w, c.z / c.w};
}

TEST(MouseCursor, TipLandsOnTheCursorPoint) {
  struct Camera { Vector3 eye, at; } cameras[] = {
      {{4, 2, -6}, {4, 2, -5}},         // the reset view
      {{4, 6, -3}, {4, 0, 3}},          // looking down onto the board
      {{-2, 1, 3}, {5, 0.5f, 1}},
  };
  struct Point { float x, y; } points[] = {{0, 0}, {0.5f, -0.25f}, {0.988f, 0.988f}, {-0.992f, -0.992f}};
  for (float aspect : {1.0f, 16 / 9.0f, 4 / 3.0f}) {
    for (const Camera& c : cameras) {
      for (const Point& p : points) {
        Vector3 tip = MouseCursorTip(c.eye, c.at - c.eye, {0, 1, 0}, p.x, p.y, aspect);
        Vector3 s = Project(tip, c.eye, c.at, aspect);
        // tan(pi/8) * 20 = 0.9942...: the cursor's 1/20 nearly fills the view.
        EXPECT_NEAR(s.x, p.x / 0.99420f, 2e-3f) << aspect;
        EXPECT_NEAR(s.y, p.y / 0.99420f, 2e-3f) << aspect;
        EXPECT_GT(s.z, 0.0f);  // in front of the near plane
      }
    }
  }
}

TEST(MouseCursor, StylesAndDrawing) {
  const Vector3 eye{4, 2, -6}, dir{0, 0, 1}, up{0, 1, 0};
  EXPECT_EQ(MakeMouseCursor(eye, dir, up, 0, 0, 0, 1).TexturedItems().size(), 2u);
  EXPECT_EQ(MakeMouseCursor(eye, dir, up, 0, 0, 1, 1).TexturedItems().size(), 2u);
  EXPECT_TRUE(MakeMouseCursor(eye, dir, up, 0, 0, -1, 1).TexturedItems().empty());
  EXPECT_TRUE(MakeMouseCursor(eye, dir, up, 0, 0, 2, 1).TexturedItems().empty());

  NullDevice device;
  SetDevice(&device);
  device.BeginScene();
  DrawMouseCursor(eye, dir, up, 0.3f, 0.2f, 0);
  size_t drawn = device.Draws().size();
  device.BeginScene();
  DrawMouseCursor(eye, dir, up, 0.3f, 0.2f, -1);
  EXPECT_EQ(drawn, 2u);
  EXPECT_TRUE(device.Draws().empty());
  SetDevice(nullptr);
}

TEST(MouseCursor, ArrowPointsUpLeftFromItsTip) {
  const Vector3 eye{0, 0, 0}, dir{0, 0, 1}, up{0, 1, 0};
  DrawFieldCollection arrow = MakeMouseCursor(eye, dir, up, 0, 0, 0, 16 / 9.0f);
  Vector3 tip = MouseCursorTip(eye, dir, up, 0, 0, 16 / 9.0f);
  for (const TexturedItem& item : arrow.TexturedItems()) {
    for (const TexturedVertex& v : item.Strip) {
      EXPECT_GE(v.x - tip.x, -0.0012f);  // the body trails to the lower right
      EXPECT_LE(v.y - tip.y, 0.0012f);
    }
  }
}

}  // namespace
