#include <gtest/gtest.h>

#include <filesystem>

#include "figures/army_object.h"
#include "platform/device.h"
#include "render/mesh_detail.h"
#include "render/vectors.h"
#include "tests/figures/army_fixture.h"

namespace zv {
namespace {

// An army whose figure is a single triangle at the base point, pointing
// along the facing: enough to see where and how a keyframe was drawn.
class MarkerArmy : public ArmyObject {
public:
  void DrawPose(int32_t index, int Equipment, Vector3 B, Vector3 D, Vector3 U,
                const FigureKind& kind, DrawFieldCollection& out) const override {
    lastIndex = index;
    lastEquipment = Equipment;
    lastKind = kind;
    lastDetail = CurrentMeshDetail();
    DrawFieldCollection marker;
    std::vector<float> values = {1, 0, 0, 3};
    for (const Vector3& p : {B, Vector3{B.x + D.x, B.y + D.y, B.z + D.z},
                             Vector3{B.x + U.x, B.y + U.y, B.z + U.z}})
      values.insert(values.end(), {p.x, p.y, p.z, 0, 0});
    values.push_back(0);
    marker.GetVal(values, {nullptr, nullptr});
    out.Add(marker);
  }
  mutable int32_t lastIndex = -1;
  mutable int lastEquipment = -1;
  mutable FigureKind lastKind;
  mutable MeshDetail lastDetail = MeshDetail::Full;

protected:
  int MinimumPoseValues() const override { return 1; }
};

const char* kArmy =
    "$S[1]=hit.wav\n"
    "$S[3]=\"step.wav\"\n"
    "$P[stand]#1=rest\n"
    "$K[stand]#1=$F5,rest\n"
    "$P[start]#1=$S3,go,$V1\n"
    "$P[end]#1=rest\n"
    "rest,1\n"
    "go,2\n"
    "0,3\n";

class ArmyObjectTest : public GameFolderTest {
protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    WriteWav("hit.wav");
    WriteWav("step.wav");
    WriteFile("marker-marker.dat", kArmy);
    army.GameType("marker-marker");
  }
  const TexturedVertex& FirstVertex(int x, int y) {
    return army.CachedFigure(x, y)->TexturedItems().at(0).Strip.at(0);
  }
  MarkerArmy army;
};

TEST_F(ArmyObjectTest, FigureAtRestIsBuiltOnceAndRedrawnFromTheCache) {
  EXPECT_EQ(army.GameType(), "marker-marker");
  bool ready = false;
  army.Draw(1, 1, 0, 0, 0, 2, 5, "stand", true, ready);
  EXPECT_TRUE(ready);
  ASSERT_NE(army.CachedFigure(2, 5), nullptr);
  ASSERT_EQ(army.CachedFigure(2, 5)->TexturedItems().size(), 1u);
  EXPECT_FLOAT_EQ(FirstVertex(2, 5).x, 2.5f);
  EXPECT_FLOAT_EQ(FirstVertex(2, 5).z, 5.5f);
  EXPECT_EQ(army.lastKind.Figur, 1);
  EXPECT_TRUE(army.lastKind.White);

  // Without Recalc the cached figure stays as it is, and the step counts as
  // finished only at its very start.
  army.lastIndex = -1;
  ready = false;
  army.Draw(1, 1, 0, 0, 0, 2, 5, "stand", false, ready);
  EXPECT_TRUE(ready);
  EXPECT_EQ(army.lastIndex, -1);
  EXPECT_EQ(army.CachedFigure(2, 5)->TexturedItems().size(), 1u);
  army.Draw(1, 1, 1, 0, 0, 2, 5, "start,end", false, ready);
  EXPECT_FALSE(ready) << "a later step has earlier frames";
  army.Draw(1, 1, 0, 3, 0, 2, 5, "start,end", false, ready);
  EXPECT_FALSE(ready);
  EXPECT_EQ(army.CachedFigure(3, 3), nullptr);
}

TEST_F(ArmyObjectTest, WhiteAndBlackDifferInFacingAndSide) {
  bool ready = false;
  army.Draw(6, 1, 0, 0, 0, 0, 0, "stand", true, ready);
  EXPECT_EQ(army.lastEquipment, 5);
  EXPECT_EQ(army.lastKind.Figur, 6);
  EXPECT_TRUE(army.lastKind.White);
  army.Draw(6, 0, 0, 0, 0, 7, 7, "stand", true, ready);
  EXPECT_FALSE(army.lastKind.White);
  const auto& white = army.CachedFigure(0, 0)->TexturedItems()[0].Strip;
  const auto& black = army.CachedFigure(7, 7)->TexturedItems()[0].Strip;
  EXPECT_FLOAT_EQ(white[1].z - white[0].z, 1);
  EXPECT_FLOAT_EQ(black[1].z - black[0].z, -1);
  EXPECT_FLOAT_EQ(black[0].x, 7.5f);
  army.Draw(6, 2, 0, 0, 0, 7, 7, "stand", true, ready);  // only bit 0 counts
  EXPECT_FLOAT_EQ(army.CachedFigure(7, 7)->TexturedItems()[0].Strip[1].z, 6.5f);
}

TEST_F(ArmyObjectTest, TwoArmiesOfOneKindKeepTheirOwnFigures) {
  MarkerArmy other;
  other.GameType("marker-marker");
  bool ready = false;
  army.Draw(1, 1, 0, 0, 0, 2, 2, "stand", true, ready);
  other.Draw(1, 0, 0, 0, 0, 2, 2, "stand", true, ready);
  army.Draw(1, 1, 0, 0, 0, 2, 2, "stand", false, ready);
  EXPECT_FLOAT_EQ(army.CachedFigure(2, 2)->TexturedItems()[0].Strip[1].z, 3.5f);
  EXPECT_FLOAT_EQ(other.CachedFigure(2, 2)->TexturedItems()[0].Strip[1].z, 1.5f);
}

TEST_F(ArmyObjectTest, PlaysTheScriptAndItsSoundOnce) {
  auto* step = dynamic_cast<SilentSound*>(army.Data().Sounds.at(3).get());
  ASSERT_NE(step, nullptr);
  bool ready = true;
  for (int16_t frame : {0, 1}) {
    army.Draw(1, 1, 0, frame, 7, 4, 1, "start,end", true, ready);
    EXPECT_FALSE(ready) << frame;  // "$V1" still follows the sequence
    EXPECT_FLOAT_EQ(FirstVertex(4, 1).z, 1.5f);
  }
  EXPECT_EQ(step->Plays(), 1);
  army.Draw(1, 1, 0, 2, 7, 4, 1, "start,end", true, ready);
  EXPECT_TRUE(ready);
  EXPECT_FLOAT_EQ(FirstVertex(4, 1).z, 1.5f) << "past the end the last keyframe stays";
  // The next step replays the move: the figure now stands one square on.
  army.Draw(1, 1, 1, 0, 7, 4, 1, "start,end", true, ready);
  EXPECT_TRUE(ready);
  EXPECT_FLOAT_EQ(FirstVertex(4, 1).z, 2.5f);
  EXPECT_EQ(step->Plays(), 1);
}

// A figure small on the screen is built with reduced detail; one at rest
// whose size crosses the line is built again in its pose without a step
// or a sound, and without a perspective camera every figure is in full.
TEST_F(ArmyObjectTest, DetailFollowsTheFiguresSizeOnTheScreen) {
  Device& device = TheDevice();
  auto* step = dynamic_cast<SilentSound*>(army.Data().Sounds.at(3).get());
  ASSERT_NE(step, nullptr);
  bool ready = false;
  army.Draw(1, 1, 0, 0, 0, 4, 4, "stand", true, ready);
  EXPECT_EQ(army.lastDetail, MeshDetail::Full) << "no camera";

  device.SetTransform(TransformState::Projection, PerspectiveFovLH(0.785398f, 16.0f / 9, 0.1f, 1024));
  struct Case {
    Vector3 eye;
    bool rebuilt;
    MeshDetail detail;
  } cases[] = {
      {{4.5f, 10, -6}, true, MeshDetail::Reduced},   // the preset view: far
      {{4.6f, 10, -6}, false, MeshDetail::Reduced},  // turned a little: kept
      {{4.5f, 2, 2}, true, MeshDetail::Full},        // close by
      {{4.5f, 10, -6}, true, MeshDetail::Reduced},
  };
  for (const Case& c : cases) {
    device.SetTransform(TransformState::View, LookAtLH(c.eye, {4.5f, 0.5f, 4.5f}, {0, 1, 0}));
    army.lastIndex = -1;
    army.Draw(1, 1, 0, 0, 0, 4, 4, "start,end", false, ready);
    EXPECT_EQ(army.lastIndex != -1, c.rebuilt) << c.eye.y;
    EXPECT_EQ(army.lastDetail, c.detail) << c.eye.y;
    EXPECT_TRUE(ready);
    EXPECT_FLOAT_EQ(FirstVertex(4, 4).z, 4.5f);
  }
  EXPECT_EQ(step->Plays(), 0);
  device.SetTransform(TransformState::View, Matrix4::Identity());
  device.SetTransform(TransformState::Projection, Matrix4::Identity());
}

TEST_F(ArmyObjectTest, VolumeReachesEverySoundButSlotZero) {
  army.Data().Sounds[0] = std::make_shared<SilentSound>("zero.wav");
  army.SetVolume(-1500);
  EXPECT_EQ(army.Data().Sounds[0]->GetVolume(), 0);
  EXPECT_EQ(army.Data().Sounds[1]->GetVolume(), -1500);
  EXPECT_EQ(army.Data().Sounds[3]->GetVolume(), -1500);
  EXPECT_FALSE(army.Data().Sounds[2]);

  WriteFile("silent-silent.dat", "rest,1\n");
  MarkerArmy silent;
  silent.GameType("silent-silent");
  silent.SetVolume(-200);  // no sounds: nothing happens
  EXPECT_EQ(silent.Data().Sounds.size(), 1u);
}

TEST_F(ArmyObjectTest, BadCallsAndFilesAreErrors) {
  bool ready = false;
  EXPECT_THROW(army.Draw(0, 1, 0, 0, 0, 0, 0, "stand", true, ready), ArmyDataError);
  EXPECT_THROW(army.Draw(1, 1, 0, 0, 0, 8, 0, "stand", true, ready), ArmyDataError);
  EXPECT_THROW(army.Draw(1, 1, 0, 0, 0, 0, 0, "walk(9)", true, ready), ArmyDataError);
  MarkerArmy missing;
  EXPECT_THROW(missing.GameType("ridu-nobody"), ArmyDataError);
  EXPECT_EQ(missing.GameType(), "ridu-nobody");
  EXPECT_FALSE(std::filesystem::exists("ridu-nobody.dat"));
}

// An army whose figure needs the direction its keyframe's three values give,
// as the real figures need their bones' directions.
class DirectionArmy : public MarkerArmy {
public:
  void DrawPose(int32_t index, int, Vector3, Vector3, Vector3, const FigureKind&,
                DrawFieldCollection&) const override {
    int count = 0;
    const float* v = KeyframeValues(index, count);
    Vector3 bone{v[0], v[1], v[2]};
    ScaleToLength(bone, 1);
  }
};

// A direction of length zero, met while a figure is drawn, is named with
// the army, the piece and the step, so that the data can be mended.
TEST_F(ArmyObjectTest, GeometryErrorsNameArmyPieceAndStep) {
  WriteFile("flat-flat.dat", "$Q[stand]#1=good\n$Q[start]#1=flat\ngood,0,1,0\nflat,0,0,0\n");
  DirectionArmy flat;
  flat.GameType("flat-flat");
  bool ready = false;
  EXPECT_NO_THROW(flat.Draw(5, 1, 0, 0, 0, 3, 3, "stand", true, ready));
  try {
    flat.Draw(5, 1, 0, 0, 0, 3, 3, "start", true, ready);
    ADD_FAILURE() << "a bone without direction was drawn";
  } catch (const ArmyDataError& e) {
    EXPECT_STREQ(e.what(),
                 "army flat-flat, piece Q, step 1 of \"start\": ScaleToLength: the vector has no "
                 "direction (zero or not finite)");
  }
}

TEST(TypePattern, InsigniaOfEachPieceType) {
  const char* patterns[] = {"   ", " 1 ", "1 1", " 2 ", "2 2", "212"};
  for (int figur = 1; figur <= 6; ++figur) EXPECT_EQ(TypePattern(figur), patterns[figur - 1]);
}

}  // namespace
}  // namespace zv
