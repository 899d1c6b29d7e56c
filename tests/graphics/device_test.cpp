/*
 * Tests that set a NullDevice as the current device and check the camera, fog, draw-argument,
 * fallback-device and texture-table helpers against what that device records. SetUp makes the
 * fixture's device the one TheDevice returns, and TearDown calls ShutdownDirectX before clearing
 * it again. The camera test reads the three transforms back and multiplies them into clip space.
 * The texture tests first write picture files into a TempFolder and then load them by name or
 * colour index.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/null_device.h"
#include "render/texture_table.h"
#include "temp_folder.h"

namespace {

class DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override { SetDevice(&device); }
  // Clearing the device last leaves TheDevice on its fallback rather than on a member destroyed
  // with the fixture.
  void TearDown() override {
    ShutdownDirectX();
    SetDevice(nullptr);
  }
  NullDevice device;
};

// Clip-space point of a world point under the device's camera.
Vector4 Clip(const Device& d, Vector3 p) {
  // The matrices are multiplied world, view, projection, so the point passes through them in that
  // order.
  return TransformPoint(p, d.GetTransform(TransformState::World) *
                               d.GetTransform(TransformState::View) *
                               d.GetTransform(TransformState::Projection));
}

TEST_F(DeviceTest, CameraLooksAlongItsTargetWithDepthZeroAtNearAndOneAtFar) {
  // The eye is at z = -6 and looks toward +z, so (4, 2, 4) lies 10 units straight ahead.
  SetCamera(MakeVector(4, 2, -6), MakeVector(4, 2, -5));
  EXPECT_EQ(device.GetTransform(TransformState::World), Matrix4::Identity());

  Vector4 ahead = Clip(device, {4, 2, 4});  // 10 units straight ahead
  EXPECT_NEAR(ahead.x / ahead.w, 0, 1e-6);
  EXPECT_NEAR(ahead.y / ahead.w, 0, 1e-6);
  EXPECT_NEAR(ahead.w, 10, 1e-5);  // w is the eye-space depth

  // -5.9 lies 0.1 in front of the eye and 1018 lies 1024 in front, so these checks put the near
  // plane at 0.1 and the far plane at 1024.
  Vector4 nearPoint = Clip(device, {4, 2, -5.9f});
  EXPECT_NEAR(nearPoint.z / nearPoint.w, 0, 1e-4);
  Vector4 farPoint = Clip(device, {4, 2, 1018});
  EXPECT_NEAR(farPoint.z / farPoint.w, 1, 1e-4);

  // Left-handed, y up: +x is right and +y is up on the screen.
  EXPECT_GT(Clip(device, {5, 2, 4}).x, 0);
  EXPECT_GT(Clip(device, {4, 3, 4}).y, 0);

  // Field of view pi/4 up and down: a point at 45/2 degrees above the axis
  // lands on the screen's top edge; sideways the view reaches as much
  // further as the screen is wider than high (1280x720 here).
  float edge = 10 * std::tan(0.785398f / 2);
  // edge is 10 * tan(0.3927), about 4.142, so the right-hand point sits about 7.364 to the side,
  // scaled by 1280/720.
  Vector4 right = Clip(device, {4 + edge * 1280 / 720, 2, 4});
  Vector4 top = Clip(device, {4, 2 + edge, 4});
  EXPECT_NEAR(right.x / right.w, 1, 1e-4);
  EXPECT_NEAR(top.y / top.w, 1, 1e-4);
}

TEST_F(DeviceTest, FogSetsLinearVertexFogWithFloatBits) {
  // The colour is passed as the decimal 13158600 and read back as 0xC8C8C8; the last argument is
  // not checked here.
  SetFog(8.0f, 32.0f, 13158600, 0.004f);
  EXPECT_EQ(device.GetRenderState(RenderState::FogEnable), 1);
  EXPECT_EQ(device.GetRenderState(RenderState::FogVertexMode), kFogModeLinear);
  EXPECT_EQ(device.GetRenderState(RenderState::FogTableMode), 0);
  EXPECT_EQ(device.GetRenderState(RenderState::FogStart), FloatBits(8.0f));
  EXPECT_EQ(device.GetRenderState(RenderState::FogEnd), 0x42000000);  // 32.0f
  EXPECT_EQ(device.GetRenderState(RenderState::FogColor), 0xC8C8C8);
  // The sign bit makes the bits of a negative float a negative int32.
  EXPECT_EQ(FloatBits(1.0f), 0x3F800000);
  EXPECT_EQ(FloatBits(-2.0f), static_cast<int32_t>(0xC0000000u));
}

TEST_F(DeviceTest, DrawsRejectAStrideThatDoesNotFitTheFormat) {
  TexturedVertex v[3] = {};
  device.SetVertexFormat(VertexFormat::Textured);
  // A textured vertex is five floats, 20 bytes, so a stride of 16 throws; a negative count throws
  // even with the right stride. Both throw before BeginScene.
  EXPECT_THROW(device.DrawPrimitiveUP(PrimitiveType::TriangleList, 1, v, 16), std::invalid_argument);
  EXPECT_THROW(device.DrawPrimitiveUP(PrimitiveType::TriangleList, -1, v, 20), std::invalid_argument);
  device.BeginScene();
  device.DrawPrimitiveUP(PrimitiveType::TriangleList, 1, v, 20);
  // A count of zero adds no draw, so only the first call is recorded.
  device.DrawPrimitiveUP(PrimitiveType::TriangleList, 0, v, 20);  // nothing to draw
  EXPECT_EQ(device.Draws().size(), 1u);
}

TEST_F(DeviceTest, TheDeviceIsANullDeviceUntilOneIsSet) {
  // With no device set, TheDevice hands back a separate NullDevice rather than the fixture's.
  SetDevice(nullptr);
  Device& fallback = TheDevice();
  EXPECT_NE(&fallback, &device);
  EXPECT_NE(dynamic_cast<NullDevice*>(&fallback), nullptr);
  SetDevice(&device);
  EXPECT_EQ(&TheDevice(), &device);
}

// Eleven files are written; nine are checked by colour index below, and haut.bmp is looked up by
// file name.
const char* kTableFiles[] = {"gruen.bmp", "braun.bmp", "grau.bmp",   "stdschwarz.bmp",
                             "gelb.bmp",  "hblau.bmp", "rot.bmp",    "hgruen.bmp",
                             "stdweiss.bmp", "haut.bmp", "gruenbraun.bmp"};

TEST_F(DeviceTest, TextureTableNamesTexturesByColourIndexAndFile) {
  TempFolder folder;
  for (const char* f : kTableFiles) folder.Picture(f, 0xFF808080u);
  LoadTextures();
  const std::pair<int16_t, const char*> named[] = {
      {2, "gruen.bmp"}, {6, "braun.bmp"}, {7, "grau.bmp"},  {0, "stdschwarz.bmp"},
      {14, "gelb.bmp"}, {9, "hblau.bmp"}, {12, "rot.bmp"},  {10, "hgruen.bmp"},
      {15, "stdweiss.bmp"}};
  for (auto [index, file] : named) {
    TextureRef t = TextureByColorIndex(index);
    ASSERT_NE(t, nullptr) << index;
    EXPECT_EQ(t->Name(), file);
  }
  // Every file was written alike, yet the texture for index 0 comes back 2 wide and the one for
  // index 2 comes back 128 wide.
  EXPECT_EQ(TextureByColorIndex(0)->Width(), 2);
  EXPECT_EQ(TextureByColorIndex(2)->Width(), 128);
  // Indices with no entry, including negative and out-of-range ones, give null rather than
  // throwing.
  for (int16_t none : {1, 3, 4, 5, 8, 11, 13, 16, -1, 255})
    EXPECT_EQ(TextureByColorIndex(none), nullptr) << none;
  ASSERT_NE(TextureByFileName("haut.bmp"), nullptr);
  // Lookup by file name ignores letter case.
  EXPECT_EQ(TextureByFileName("HAUT.BMP"), TextureByFileName("haut.bmp"));
  EXPECT_EQ(TextureByFileName("nix.bmp"), nullptr);
}

TEST_F(DeviceTest, AMissingTableFileStopsLoadingWithItsName) {
  TempFolder folder;
  for (const char* f : kTableFiles)
    if (std::string(f) != "rot.bmp") folder.Picture(f, 0xFF808080u);
  try {
    LoadTextures();
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("rot.bmp"), std::string::npos) << e.what();
  }
}

TEST_F(DeviceTest, LoadTextureFindsFilesInAnyLetterCase) {
  TempFolder folder;
  // The file is 3 by 5 and named in capitals; it is loaded by its lower-case name at the size
  // requested, 16 by 8, not at the file's size.
  folder.Picture("Marble.BMP", 0xFF112233u, 3, 5);
  TextureRef t = LoadTexture("marble.bmp", 16, 8);
  EXPECT_EQ(t->Width(), 16);
  EXPECT_EQ(t->Height(), 8);
  // A zero width or an oversized height throws.
  EXPECT_THROW(LoadTexture("marble.bmp", 0, 8), std::runtime_error);
  EXPECT_THROW(LoadTexture("marble.bmp", 16, 100000), std::runtime_error);
}

}  // namespace
