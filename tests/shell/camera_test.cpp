#include "shell/camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "render/vectors.h"
#include "shell/key_codes.h"

namespace {

TEST(CameraPresets, SetViewStopsTravelAndPlacesTheEye) {
  struct Case {
    void (Camera::*preset)();
    float x, y, z, alpha, beta;
  };
  const Case cases[] = {
      {&Camera::ResetView, 4, 3.2f, -2.6f, 0, -20},
      {&Camera::SetViewWhite, 4, 10, -5.5f, 0, -60},
      {&Camera::SetViewBlack, 4, 10, 13.5f, 180, -60},
  };
  for (const Case& c : cases) {
    Camera cam;
    cam.Speed = -3;
    (cam.*c.preset)();
    EXPECT_EQ(cam.Speed, 0);
    EXPECT_FLOAT_EQ(cam.ViewX, c.x);
    EXPECT_FLOAT_EQ(cam.ViewY, c.y);
    EXPECT_FLOAT_EQ(cam.ViewZ, c.z);
    EXPECT_EQ(cam.ViewAlpha, c.alpha);
    EXPECT_EQ(cam.ViewBeta, c.beta);
    Camera confined = cam;
    confined.Confine();
    EXPECT_EQ(confined.ViewX, cam.ViewX) << "a preset lies where the camera may be";
    EXPECT_EQ(confined.ViewY, cam.ViewY);
    EXPECT_EQ(confined.ViewZ, cam.ViewZ);
  }
}

TEST(CameraDirection, ThirdComponentHasNoPitchFactor) {
  Camera cam;
  cam.SetViewWhite();
  ViewVector d = cam.ViewDirection();
  EXPECT_NEAR(d.x, 0, 1e-6);
  EXPECT_NEAR(d.y, -0.8660254, 1e-6);
  EXPECT_NEAR(d.z, 1.0, 1e-6);  // not cos(-60): the look is flatter than 60 degrees
}

TEST(CameraKeys, HeadingWrapsAndPitchStaysWithinLimits) {
  struct Case {
    float alpha, beta;
    int key;
    float wantAlpha, wantBeta;
  };
  const Case cases[] = {
      {359, 0, kKeyRight, 1, 0},   {0, 0, kKeyLeft, 358, 0},   {90.4f, 0, kKeyRight, 92, 0},
      {0, 10, kKeyUp, 0, 10},      {0, -65, kKeyDown, 0, -65}, {0, 5, kKeyUp, 0, 6},
  };
  for (const Case& c : cases) {
    Camera cam;
    cam.SetView(0, 1, 0, c.alpha, c.beta);
    EXPECT_TRUE(cam.CameraKey(c.key, 0, 0.01f));
    EXPECT_EQ(cam.ViewAlpha, c.wantAlpha) << c.alpha << " key " << c.key;
    EXPECT_EQ(cam.ViewBeta, c.wantBeta) << c.beta << " key " << c.key;
  }
}

TEST(CameraKeys, PageKeysChangeSpeedAndShiftedKeysStep) {
  Camera cam;
  cam.SetView(0, 1, 0, 90, 0);  // looking along +x
  cam.CameraKey(kKeyPageDown, 0, 0.01f);
  EXPECT_EQ(cam.Speed, -1);
  cam.CameraKey(kKeyUp, 1, 0.01f);  // shifted up: a step forward
  EXPECT_NEAR(cam.ViewX, 0.05, 1e-6);
  cam.CameraKey(kKeyRight, 1, 0.01f);  // step right of +x is -z
  EXPECT_NEAR(cam.ViewZ, -0.05, 1e-6);
  cam.CameraKey(kKeyPageUp, 1, 0.01f);  // up along the camera's up
  EXPECT_NEAR(cam.ViewY, 1.05, 1e-6);
  EXPECT_FALSE(cam.CameraKey(kKeyEnter, 0, 0.01f));
  cam.CameraKey(kKeyW, 0, 0.01f);
  EXPECT_EQ(cam.ViewBeta, -60);
}

TEST(CameraTravel, NegativeSpeedDriftsBackwardsUntilReset) {
  Camera cam;
  cam.SetView(4, 2, 2, 0, 0);
  cam.Speed = -1;
  for (int i = 0; i < 10; ++i) cam.Travel(0.01f);
  EXPECT_NEAR(cam.ViewZ, 1.9, 1e-5);
  cam.ResetView();
  cam.Travel(0.01f);
  EXPECT_EQ(cam.ViewZ, -2.6f);
}

TEST(CameraEdgeTurning, EdgesTurnGentlyAndOnlyWhileThePointerIsThere) {
  Camera cam;
  cam.SetView(0, 1, 0, 359.6f, 0);
  cam.EdgeTurn(0.988f, 0, 0.02f);
  EXPECT_NEAR(cam.ViewAlpha, 0.5f, 1e-4);  // 45 degrees a second, across 360
  cam.EdgeTurn(-0.992f, 0, 0.02f);
  EXPECT_NEAR(cam.ViewAlpha, 359.6f, 1e-4);
  cam.EdgeTurn(0.5f, 0, 0.02f);
  EXPECT_NEAR(cam.ViewAlpha, 359.6f, 1e-4);  // off the edge: no turn
  // A second at the left edge, however the passes fall, turns no more than
  // about 60 degrees; a stalled pass does not jump.
  for (float pass : {1 / 60.0f, 1 / 240.0f, 2.0f}) {
    Camera c;
    c.SetView(4, 2, 2, 180, 0);
    for (float t = 0; t < 1; t += pass) c.EdgeTurn(-0.992f, 0, pass);
    const float turned = 180 - c.ViewAlpha;
    EXPECT_GT(turned, 0) << pass;
    EXPECT_LE(turned, 60) << pass;
  }
  for (int i = 0; i < 500; ++i) cam.EdgeTurn(0, 0.988f, 0.02f);
  EXPECT_EQ(cam.ViewBeta, cam.HighestPitch());
  EXPECT_LE(cam.ViewBeta, CameraBounds::kPitchHigh);
  for (int i = 0; i < 500; ++i) cam.EdgeTurn(0, -0.992f, 0.02f);
  EXPECT_EQ(cam.ViewBeta, CameraBounds::kPitchLow);
}

// Whatever the keys do, the eye stays inside the walls below their top,
// above the ground, and near the board: a table of key sequences held for a
// long time, from the preset views.
TEST(CameraBounds, NoKeySequenceLeavesTheWorld) {
  using B = CameraBounds;
  struct Case {
    const char* name;
    void (Camera::*preset)();
    int key, shift;
  };
  const Case cases[] = {
      {"step left from White's view", &Camera::SetViewWhite, kKeyLeft, 1},
      {"step right from Black's view", &Camera::SetViewBlack, kKeyRight, 1},
      {"step forward from the low view", &Camera::ResetView, kKeyUp, 1},
      {"step backward from the low view", &Camera::ResetView, kKeyDown, 1},
      {"down along the camera's up", &Camera::SetViewWhite, kKeyPageDown, 1},
      {"up along the camera's up", &Camera::SetViewWhite, kKeyPageUp, 1},
      {"pitch down", &Camera::ResetView, kKeyDown, 0},
      {"pitch up", &Camera::ResetView, kKeyUp, 0},
      {"drift backwards", &Camera::ResetView, kKeyPageDown, 0},
      {"drift forwards", &Camera::SetViewBlack, kKeyPageUp, 0},
  };
  for (const Case& c : cases) {
    Camera cam;
    (cam.*c.preset)();
    for (int i = 0; i < 3000; ++i) {
      if (c.shift || i < 20) cam.CameraKey(c.key, c.shift, 0.05f);
      cam.Travel(0.05f);
      if (i % 7 == 0) cam.CameraKey(kKeyLeft, 0, 0.05f);  // turning as well
      const bool insideWalls = cam.ViewX >= B::kInnerLow && cam.ViewX <= B::kInnerHigh &&
                               cam.ViewZ >= B::kInnerLow && cam.ViewZ <= B::kInnerHigh;
      ASSERT_TRUE(insideWalls || cam.ViewY >= B::kWallTop) << c.name << " pass " << i;
      ASSERT_GE(cam.ViewX, B::kOuterLow) << c.name;
      ASSERT_LE(cam.ViewX, B::kOuterHigh) << c.name;
      ASSERT_GE(cam.ViewZ, B::kOuterLow) << c.name;
      ASSERT_LE(cam.ViewZ, B::kOuterHigh) << c.name;
      ASSERT_GE(cam.ViewY, B::kLowest) << c.name;
      ASSERT_LE(cam.ViewY, B::kHighest) << c.name;
      ASSERT_GE(cam.ViewBeta, B::kPitchLow) << c.name;
      ASSERT_LE(cam.ViewBeta, B::kPitchHigh) << c.name;
      // The lower edge of the picture still meets the ground on the board's
      // side of the eye.
      ASSERT_LE(cam.ViewBeta, std::fmax(cam.HighestPitch(), B::kPitchLow) + 1e-3f) << c.name;
    }
  }
}

TEST(CameraBounds, AWalkIntoAWallStopsInFrontOfItAndASinkBeyondItStaysAbove) {
  Camera cam;
  cam.SetView(4, 2, 10.9f, 0, 0);  // just through the far wall, low
  cam.Confine();
  EXPECT_FLOAT_EQ(cam.ViewZ, CameraBounds::kInnerHigh);
  EXPECT_FLOAT_EQ(cam.ViewY, 2);
  cam.SetView(4, 4.1f, -5.5f, 0, 0);  // behind White's side, sinking
  cam.Confine();
  EXPECT_FLOAT_EQ(cam.ViewZ, -5.5f);
  EXPECT_FLOAT_EQ(cam.ViewY, CameraBounds::kWallTop);
}

TEST(CameraPicking, TopDownViewPicksTheSquareUnderTheCentre) {
  Camera cam;
  // Pitch -90 looks straight down (the direction's z part is cos a = 1,
  // so the ray leans forward by 45 degrees).
  cam.SetView(3.5f, 2, 2.5f, 0, -90);
  PickedSquare s = cam.PickSquare(0, 0);
  ASSERT_TRUE(s.OnBoard());
  EXPECT_EQ(s.Column, 3);
  EXPECT_EQ(s.Row, 4);  // 2.5 + 2 * (1 / 1)
}

TEST(CameraPicking, LevelOrUpwardViewsAndFarRaysPickNothing) {
  Camera cam;
  cam.SetView(4, 2, -2.6f, 0, 0);
  EXPECT_FALSE(cam.PickSquare(0, 0).OnBoard());     // level view
  EXPECT_FALSE(cam.PickSquare(0, 0.5f).OnBoard());  // above the horizon
  cam.SetView(4, 1e-3f, -6, 0, 0);
  EXPECT_FALSE(cam.PickSquare(0, -1e-6f).OnBoard());  // grazes the ground far away
  cam.SetViewWhite();
  PickedSquare s = cam.PickSquare(0, 0);
  ASSERT_TRUE(s.OnBoard());
  EXPECT_EQ(s.Column, 4);
  cam.SetView(-3, 5, 4, 0, -89);  // beside the board
  EXPECT_FALSE(cam.PickSquare(0, 0).OnBoard());
}

// The ray through the pointer meets the square the picture shows there: the
// centres of squares near the sides of White's view, projected with the
// game's camera onto screens of two shapes, are picked back.
TEST(CameraPicking, TheRayFollowsTheScreensShape) {
  Camera cam;
  cam.SetViewWhite();
  const Vector3 eye = cam.Eye(), at = eye + cam.ViewDirection();
  for (float aspect : {16 / 9.0f, 4 / 3.0f}) {
    const Matrix4 camera =
        LookAtLH(eye, at, {0, 1, 0}) * PerspectiveFovLH(0.785398f, aspect, 0.1f, 1024.0f);
    for (int column : {0, 1, 6, 7}) {
      for (int row : {0, 3, 7}) {
        const Vector4 c = TransformPoint({column + 0.5f, 0, row + 0.5f}, camera);
        const float x = c.x / c.w, y = c.y / c.w;
        if (std::fabs(x) > 1 || std::fabs(y) > 1) continue;  // off the screen
        PickedSquare s = cam.PickSquare(x, y, aspect);
        EXPECT_EQ(s.Column, column) << aspect << " " << column << "," << row;
        EXPECT_EQ(s.Row, row) << aspect << " " << column << "," << row;
      }
    }
  }
}

}  // namespace
