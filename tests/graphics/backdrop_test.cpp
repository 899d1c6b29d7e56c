#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/null_device.h"

namespace {

// A null device that keeps backdrops: it counts the pictures it would save
// and put back and the frames it is told will not be kept, and records every
// draw it is really asked to make.
class BackdropDevice : public NullDevice {
 public:
  int saves = 0, restores = 0, unkept = 0;

 protected:
  bool KeepsBackdrops() const override { return true; }
  void SaveBackdrop() override { ++saves; }
  void RestoreBackdrop() override { ++restores; }
  void DrawFrameUnkept() override {
    EXPECT_TRUE(Draws().empty()) << "told after the frame's drawing began";
    ++unkept;
  }
};

GeometryBatch OneTriangleBatch(const TextureRef& texture) {
  GeometryBatch batch;
  batch.textured = {{0, 0, 0, 0, 0}, {1, 0, 0, 1, 0}, {0, 0, 1, 0, 1}};
  GeometryDraw draw;
  draw.type = PrimitiveType::TriangleList;
  draw.primitiveCount = 1;
  draw.setsTexture = true;
  draw.texture = texture;
  batch.draws.push_back(draw);
  return batch;
}

// What one frame's backdrop is made of; a test changes one part between
// frames.
struct Scene {
  uint32_t clearColor = 0xFF000000u;
  Matrix4 world = Matrix4::Identity();
  Matrix4 view = Matrix4::Identity();  // the camera
  int32_t fogColor = 0x808080;
  TextureRef texture;
  std::vector<TexturedVertex> quad = {{0, 0, 0, 0, 0}, {1, 0, 0, 1, 0}, {0, 0, 1, 0, 1},
                                      {1, 0, 1, 1, 1}};
  std::shared_ptr<const StaticGeometry> figure;
};

class BackdropTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.texture = device.CreateTexture({Image(2, 2)}, "board");
    scene.figure = device.CreateStaticGeometry(OneTriangleBatch(device.CreateTexture({Image(2, 2)}, "skin")));
    pointer = device.CreateTexture({Image(2, 2)}, "pointer");
  }

  // One frame: the scene as backdrop, then a pointer quad after it. The
  // state the backdrop starts from is part of it, so each frame sets it.
  void DrawFrame(const Scene& s) {
    device.Clear(s.clearColor, 1.0f);
    device.BeginScene();
    device.SetTexture(nullptr);
    device.SetTransform(TransformState::World, s.world);
    device.SetTransform(TransformState::View, s.view);
    device.SetRenderState(RenderState::FogColor, s.fogColor);
    device.BeginBackdrop();
    device.SetVertexFormat(VertexFormat::Textured);
    device.SetTexture(s.texture);
    device.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, s.quad.data(), sizeof(TexturedVertex));
    device.DrawStaticGeometry(s.figure);
    device.EndBackdrop();
    device.SetTexture(pointer);
    device.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, s.quad.data(), sizeof(TexturedVertex));
    device.EndScene();
    device.Present();
  }

  std::vector<std::string> DrawnTextures() const {
    std::vector<std::string> names;
    for (const auto& d : device.Draws()) names.push_back(d.texture ? d.texture->Name() : "-");
    return names;
  }

  BackdropDevice device;
  Scene scene;
  TextureRef pointer;
};

TEST_F(BackdropTest, SameBackdropIsKeptOnItsSecondFrameAndPutBackFromTheThird) {
  DrawFrame(scene);
  EXPECT_EQ(DrawnTextures(), (std::vector<std::string>{"board", "skin", "pointer"}));
  EXPECT_EQ(device.saves, 0);
  DrawFrame(scene);
  EXPECT_EQ(DrawnTextures(), (std::vector<std::string>{"board", "skin", "pointer"}));
  EXPECT_EQ(device.saves, 1);
  for (int frame = 0; frame < 3; ++frame) {
    DrawFrame(scene);
    EXPECT_EQ(DrawnTextures(), std::vector<std::string>{"pointer"}) << "frame " << frame;
  }
  EXPECT_EQ(device.saves, 1);
  EXPECT_EQ(device.restores, 3);
  EXPECT_EQ(device.BackdropsRestored(), 3);
}

// Anything that would change the picture makes the backdrop drawn again.
// Under a still camera such a change is kept at once (a figure setting off or
// coming to rest changes the backdrop once), so the next frame puts it back.
TEST_F(BackdropTest, AnyChangeInTheBackdropDrawsItAgainOnce) {
  const std::vector<std::pair<const char*, std::function<void(Scene&)>>> changes = {
      {"clear colour", [](Scene& s) { s.clearColor = 0xFF102030u; }},
      {"transform", [](Scene& s) { s.world.m[3][0] = 0.5f; }},
      {"render state", [](Scene& s) { s.fogColor = 0x808081; }},
      {"vertex", [](Scene& s) { s.quad[2].tu = 0.25f; }},
      {"texture", [this](Scene& s) { s.texture = device.CreateTexture({Image(2, 2)}, "other"); }},
      {"kept geometry, same content",
       [this](Scene& s) {
         s.figure = device.CreateStaticGeometry(OneTriangleBatch(s.figure->Draws()[0].texture));
       }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    Scene changed = scene;
    change(changed);
    DrawFrame(scene);
    DrawFrame(scene);
    DrawFrame(scene);
    const int restores = device.restores, saves = device.saves;
    DrawFrame(changed);
    EXPECT_EQ(device.restores, restores);
    EXPECT_EQ(device.Draws().size(), 3u);
    EXPECT_EQ(device.saves, saves + 1);
    DrawFrame(changed);
    EXPECT_EQ(device.restores, restores + 1);
    EXPECT_EQ(device.Draws().size(), 1u);
  }
}

// A camera that moves changes the backdrop every frame: it is drawn each
// time and never copied; once the camera rests, the same backdrop twice is
// kept. A backdrop changing every frame under a still camera is copied only
// on its first kKeptChangesInARow changes.
TEST_F(BackdropTest, ABackdropChangingEveryFrameIsNotCopied) {
  DrawFrame(scene);
  DrawFrame(scene);
  DrawFrame(scene);
  Scene turning = scene;
  int saves = device.saves;
  const int unkept = device.unkept;
  for (int frame = 1; frame <= 5; ++frame) {
    turning.view.m[3][0] = 0.1f * frame;
    DrawFrame(turning);
    EXPECT_EQ(device.Draws().size(), 3u) << "frame " << frame;
    EXPECT_EQ(device.unkept, unkept + frame) << "frame " << frame;
  }
  EXPECT_EQ(device.saves, saves);
  DrawFrame(turning);
  EXPECT_EQ(device.saves, saves + 1);
  DrawFrame(turning);
  EXPECT_EQ(device.Draws().size(), 1u) << "put back";
  EXPECT_EQ(device.unkept, unkept + 5) << "kept and put-back frames are not told";

  Scene changing = turning;
  saves = device.saves;
  for (int frame = 1; frame <= Device::kKeptChangesInARow + 3; ++frame) {
    changing.fogColor = 0x808080 + frame;
    DrawFrame(changing);
    EXPECT_EQ(device.Draws().size(), 3u) << "frame " << frame;
  }
  EXPECT_EQ(device.saves, saves + Device::kKeptChangesInARow);
}

// The start of a scene changes the backdrop a few frames in a row under a
// still camera (the mover leaves it, its victim starts, a figure's geometry
// is kept on the device); the last of those changes is put back in the
// next frame, not drawn a second time.
TEST_F(BackdropTest, AFewChangesInARowUnderAStillCameraArePutBackAtOnce) {
  for (int changes : {1, 3, 5}) {
    SCOPED_TRACE(changes);
    Scene changing = scene;
    DrawFrame(changing);
    DrawFrame(changing);
    for (int frame = 1; frame <= changes; ++frame) {
      changing.quad[2].tu = 0.1f * static_cast<float>(frame + changes);
      DrawFrame(changing);
      EXPECT_EQ(device.Draws().size(), 3u) << "frame " << frame;
    }
    const int restores = device.restores;
    DrawFrame(changing);
    EXPECT_EQ(device.restores, restores + 1);
    EXPECT_EQ(device.Draws().size(), 1u);
  }
}

TEST_F(BackdropTest, StatesSetInTheBackdropAreSeenAtOnceAndDrawnInOrder) {
  TextureRef second = device.CreateTexture({Image(2, 2)}, "second");
  device.Clear(0xFF000000u, 1.0f);
  device.BeginScene();
  device.BeginBackdrop();
  device.SetTexture(scene.texture);
  device.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, scene.quad.data(), sizeof(TexturedVertex));
  device.SetTexture(second);
  device.SetVertexFormat(VertexFormat::Colored);
  EXPECT_EQ(device.GetTexture(), second);
  EXPECT_EQ(device.GetVertexFormat(), VertexFormat::Colored);
  EXPECT_TRUE(device.Draws().empty()) << "drawn only when the backdrop ends";
  device.SetVertexFormat(VertexFormat::Textured);
  device.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, scene.quad.data(), sizeof(TexturedVertex));
  device.EndBackdrop();
  EXPECT_EQ(DrawnTextures(), (std::vector<std::string>{"board", "second"}));
  EXPECT_EQ(device.GetTexture(), second);
}

// A backdrop must start from the cleared frame: begun after a draw, or cut
// short by a clear, nothing is recorded and everything is drawn at once.
TEST_F(BackdropTest, BackdropNotStartingFromTheClearedFrameIsNeverKept) {
  for (int frame = 0; frame < 4; ++frame) {
    device.Clear(0xFF000000u, 1.0f);
    device.BeginScene();
    device.SetTexture(pointer);
    device.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, scene.quad.data(), sizeof(TexturedVertex));
    device.BeginBackdrop();
    device.SetTexture(scene.texture);
    device.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, scene.quad.data(), sizeof(TexturedVertex));
    EXPECT_EQ(device.Draws().size(), 2u);
    device.EndBackdrop();
    device.Present();
  }
  for (int frame = 0; frame < 4; ++frame) {
    device.Clear(0xFF000000u, 1.0f);
    device.BeginScene();
    device.BeginBackdrop();
    device.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, scene.quad.data(), sizeof(TexturedVertex));
    device.Clear(0xFF000000u, 1.0f);
    device.EndBackdrop();
    device.Present();
  }
  EXPECT_EQ(device.saves, 0);
  EXPECT_EQ(device.restores, 0);
}

}  // namespace
