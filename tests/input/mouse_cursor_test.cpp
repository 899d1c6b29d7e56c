// The pointer arrow: its tip projects onto the cursor's screen point.

#include "input/mouse_cursor.h"

#include <gtest/gtest.h>

#include "platform/null_device.h"
#include "render/vectors.h"

#include <algorithm>
#include <string>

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
  EXPECT_EQ(MakeMouseCursor(eye, dir, up, 0, 0, 0, 1).TexturedItems().size(), 4u);
  EXPECT_EQ(MakeMouseCursor(eye, dir, up, 0, 0, 1, 1).TexturedItems().size(), 4u);
  EXPECT_TRUE(MakeMouseCursor(eye, dir, up, 0, 0, -1, 1).TexturedItems().empty());
  EXPECT_TRUE(MakeMouseCursor(eye, dir, up, 0, 0, 2, 1).TexturedItems().empty());

  NullDevice device;
  SetDevice(&device);
  device.BeginScene();
  DrawMouseCursor(eye, dir, up, 0.3f, 0.2f, 0);
  size_t drawn = device.Draws().size();
  device.BeginScene();
  DrawMouseCursor(eye, dir, up, 0.3f, 0.2f, -1);
  EXPECT_EQ(drawn, 4u);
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

// The black outline shows around the arrow on the screen, a rim of about
// one to two pixels of a 720-line picture on every side, and lies wholly
// behind it, wherever the pointer is.
TEST(MouseCursor, OutlineShowsAroundTheArrowAndLiesBehindIt) {
  const Vector3 eye{4, 6, -3}, at{4, 0, 3};
  const Vector3 dir = ScaledToLength(at - eye, 1.0f);
  const float aspect = 16 / 9.0f;
  for (float x : {0.0f, 0.9f, -0.9f}) {
    for (float y : {0.0f, 0.9f, -0.9f}) {
      DrawFieldCollection arrow = MakeMouseCursor(eye, dir, {0, 1, 0}, x, y, 0, aspect);
      ASSERT_EQ(arrow.TexturedItems().size(), 4u);
      struct Box {
        float left = 9, right = -9, bottom = 9, top = -9, nearest = 99, farthest = 0;
      } lit, rim;
      for (int i = 0; i < 4; ++i) {
        Box& box = i < 2 ? lit : rim;
        const TexturedItem& item = arrow.TexturedItems()[i];
        for (const auto* part : {&item.Strip, &item.List})
          for (const TexturedVertex& v : *part) {
            const Vector3 p{v.x, v.y, v.z};
            const Vector3 s = Project(p, eye, at, aspect);
            box.left = std::min(box.left, s.x), box.right = std::max(box.right, s.x);
            box.bottom = std::min(box.bottom, s.y), box.top = std::max(box.top, s.y);
            const float depth = Dot(p - eye, dir);
            box.nearest = std::min(box.nearest, depth), box.farthest = std::max(box.farthest, depth);
          }
      }
      const float pixel = 2.0f / 720;  // screen units of one pixel up and down
      SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
      for (float margin : {lit.left - rim.left, rim.right - lit.right, lit.bottom - rim.bottom,
                           rim.top - lit.top}) {
        EXPECT_GT(margin, 0.7f * pixel);
        EXPECT_LT(margin, 6 * pixel);
      }
      EXPECT_GT(rim.nearest, lit.farthest);
    }
  }
}

}  // namespace
