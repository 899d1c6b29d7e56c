// The poses themselves: figures stand on the ground with their limbs clear
// of the body, keep a foot on the ground while they walk, carry the items
// that tell the pieces apart (the same in both armies), and a Ridu's tail
// swings as it walks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "render/joint.h"
#include "render/vectors.h"
#include "tests/armydata/army_play.h"

namespace armytest {
namespace {

struct Limbs {
  float thigh, shin, upperArm, forearm;
};
Limbs LimbsOf(const std::string& dataSet) {
  return dataSet.rfind("ridu", 0) == 0 ? Limbs{0.42f, 0.48f, 0.34f, 0.35f}
                                       : Limbs{0.4f, 0.45f, 0.28f, 0.35f};
}

float DistanceToSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
  const Vector3 ab = b - a;
  const float t = std::clamp(Dot(p - a, ab) / Dot(ab, ab), 0.0f, 1.0f);
  return Length(p - (a + t * ab));
}

float LowestSole(const zv::PoseSkeleton& s, const Limbs& l) {
  return std::min(SolePoint(s, true, l.thigh, l.shin).y, SolePoint(s, false, l.thigh, l.shin).y);
}

// A victim that has fallen sinks into the ground as a whole at the end of
// its second reaction: its feet go down with its pelvis, side by side.
bool SinkingAway(const PlayedPose& f, const Limbs& l) {
  const float left = SolePoint(f.skeleton, true, l.thigh, l.shin).y;
  const float right = SolePoint(f.skeleton, false, l.thigh, l.shin).y;
  return f.step == 2 && f.skeleton.Pelvis.y < 0.4f && std::fabs(left - right) < 0.03f;
}

class Poses : public ::testing::TestWithParam<std::string> {};

TEST_P(Poses, RestPosesStandOnTheGroundWithLimbsClearOfTheBody) {
  const zv::ArmyData& army = LoadedArmy(GetParam());
  const Limbs l = LimbsOf(GetParam());
  for (int piece = 0; piece < 6; ++piece) {
    SCOPED_TRACE(std::string("piece ") + "PHBRQK"[piece]);
    const PlayedPose rest = PlayFigure(army, piece, "stand", 0, true, 3, 3).frames.at(0);
    const zv::PoseSkeleton& s = rest.skeleton;
    EXPECT_NEAR(SolePoint(s, true, l.thigh, l.shin).y, 0, 0.01);
    EXPECT_NEAR(SolePoint(s, false, l.thigh, l.shin).y, 0, 0.01);
    const zv::BodyJoints j = zv::ComputeJoints(s);
    for (const zv::HandPose* hand : {&s.LeftHand, &s.RightHand}) {
      const Vector3 shoulder = hand == &s.LeftHand ? j.LeftShoulder : j.RightShoulder;
      const Vector3 elbow = SolveJoint(shoulder, l.upperArm, hand->Point, l.forearm, -hand->Axis2);
      // The torso is at most 0.15 across from its axis (chest, waist, hips).
      EXPECT_GT(DistanceToSegment(hand->Point, s.Pelvis, j.NeckPoint), 0.2f);
      EXPECT_GT(DistanceToSegment(elbow, s.Pelvis, j.NeckPoint), 0.17f);
      // The elbow bends backwards or outwards, never into the chest.
      EXPECT_LT(Dot(elbow - shoulder, s.ChestForward), 0.1f);
    }
  }
}

TEST_P(Poses, WalkersKeepAFootOnTheGround) {
  const zv::ArmyData& army = LoadedArmy(GetParam());
  const Limbs l = LimbsOf(GetParam());
  for (int piece : {0, 2, 3, 4, 5})
    for (const char* script : {"start,walk(3),end", "start,rotate1(1),walkdiag(2),rotate2(1),end"}) {
      SCOPED_TRACE(std::string("PHBRQK").substr(piece, 1) + " " + script);
      const PlayedScript played = PlayFigure(army, piece, script, 0, true, 0, 0);
      for (size_t i = 0; i < played.frames.size(); ++i) {
        const float sole = LowestSole(played.frames[i].skeleton, l);
        ASSERT_GT(sole, -0.015f) << "frame " << i;
        ASSERT_LT(sole, 0.015f) << "frame " << i;
      }
    }
}

TEST_P(Poses, NoFootEverSinksIntoTheGround) {
  const zv::ArmyData& army = LoadedArmy(GetParam());
  const Limbs l = LimbsOf(GetParam());
  for (const char* script : {"start,rotate1(3),walk(3),rotate2(3),end", "rochade(0)", "rochade(2)",
                             "start,rotate1(6),hit1(2),walk(0),rotate2(6),hit2(2),end",
                             "start,gothit1(1),gothit2(1)"})
    for (int piece = 0; piece < 6; ++piece)
      for (int number : {0, 1}) {
        SCOPED_TRACE(std::string("PHBRQK").substr(piece, 1) + " " + script);
        for (const PlayedPose& f : PlayFigure(army, piece, script, number, true, 4, 0).frames) {
          if (!SinkingAway(f, l)) {
            ASSERT_GT(LowestSole(f.skeleton, l), -0.015f);
          }
        }
      }
}

TEST(Poses, EachPieceCarriesItsOwnItemsTheSameInBothArmies) {
  std::set<int> seen;
  for (int piece = 0; piece < 6; ++piece) {
    const int human = PlayFigure(LoadedArmy("human-ridu"), piece, "stand", 0, true, 0, 0).frames[0].equipment;
    const int ridu = PlayFigure(LoadedArmy("ridu-human"), piece, "stand", 0, true, 0, 0).frames[0].equipment;
    EXPECT_EQ(human, ridu) << "PHBRQK"[piece];
    EXPECT_NE(human & 0xFF, 0) << "PHBRQK"[piece] << " holds nothing";
    seen.insert(human & 0xFF);  // the items in the hands
  }
  EXPECT_EQ(seen.size(), 6u);
}

TEST(Poses, RiduTailSwingsWithTheWalk) {
  const PlayedScript played = PlayFigure(LoadedArmy("ridu-human"), 0, "start,walk(3),end", 0, true, 3, 0);
  float least = 1e9f, most = -1e9f;
  for (const PlayedPose& f : played.frames) {
    ASSERT_GE(f.count, zv::kPoseValues + 3);
    // The tail's last point, sideways from the figure's base.
    const float side = f.values[f.count - 3];
    least = std::min(least, side);
    most = std::max(most, side);
  }
  EXPECT_GT(most - least, 0.2f);
  // A Ridu at rest holds its tail still behind it.
  const PlayedPose rest = PlayFigure(LoadedArmy("ridu-human"), 0, "stand", 0, true, 3, 0).frames[0];
  EXPECT_NEAR(rest.values[rest.count - 3], 0, 1e-3);
  EXPECT_LT(rest.values[rest.count - 1], -0.8f);
}

INSTANTIATE_TEST_SUITE_P(ArmyData, Poses, ::testing::ValuesIn(DataSets()),
                         DataSetTestName());

}  // namespace
}  // namespace armytest
