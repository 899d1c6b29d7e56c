#include "shell/camera.h"

#include <gtest/gtest.h>

#include "shell/key_codes.h"

namespace {

TEST(CameraPresets, SetViewStopsTravelAndPlacesTheEye) {
  struct Case {
    void (Camera::*preset)();
    float x, y, z, alpha, beta;
  };
  const Case cases[] = {
      {&Camera::ResetView, 4, 2, -6, 0, 0},
      {&Camera::SetViewWhite, 4, 7.2495832443237305f, -4.550421714782715f, 0, -45},
      {&Camera::SetViewBlack, 4, 7.2495832443237305f, 12.550421714782715f, 180, -45},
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
  }
}

TEST(CameraDirection, ThirdComponentHasNoPitchFactor) {
  Camera cam;
  cam.SetViewWhite();
  ViewVector d = cam.ViewDirection();
  EXPECT_NEAR(d.x, 0, 1e-6);
  EXPECT_NEAR(d.y, -0.70710678, 1e-6);
  EXPECT_NEAR(d.z, 1.0, 1e-6);  // not cos(-45): the look is flatter than 45 degrees
}

TEST(CameraKeys, HeadingWrapsAndPitchStaysWithinLimits) {
  struct Case {
    float alpha, beta;
    int key;
    float wantAlpha, wantBeta;
  };
  const Case cases[] = {
      {359, 0, kKeyRight, 1, 0},   {0, 0, kKeyLeft, 358, 0},   {90.4f, 0, kKeyRight, 92, 0},
      {0, 45, kKeyUp, 0, 45},      {0, -45, kKeyDown, 0, -45}, {0, 10, kKeyUp, 0, 11},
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
  EXPECT_EQ(cam.ViewBeta, -45);
}

TEST(CameraTravel, NegativeSpeedDriftsBackwardsUntilReset) {
  Camera cam;
  cam.ResetView();
  cam.Speed = -1;
  for (int i = 0; i < 10; ++i) cam.Travel(0.01f);
  EXPECT_NEAR(cam.ViewZ, -6.1, 1e-5);
  cam.ResetView();
  cam.Travel(0.01f);
  EXPECT_EQ(cam.ViewZ, -6);
}

TEST(CameraEdgeTurning, EdgesTurnByTwoDegreesAndPitchStopsAt45) {
  Camera cam;
  cam.SetView(0, 1, 0, 359.6f, 40);
  cam.EdgeTurn(0.988f, 0);
  EXPECT_EQ(cam.ViewAlpha, 2);  // whole(359.6) = 360 -> 0, then +2
  cam.EdgeTurn(-0.992f, 0);
  EXPECT_EQ(cam.ViewAlpha, 0);
  cam.EdgeTurn(0.5f, 0);
  EXPECT_EQ(cam.ViewAlpha, 0);
  for (int i = 0; i < 5; ++i) cam.EdgeTurn(0, 0.988f);
  EXPECT_EQ(cam.ViewBeta, 45);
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
  cam.ResetView();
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

}  // namespace
