// Every script the game can give a figure, played through the game's own
// script player on each of the four army data files: the mover ends on the
// centre of its target square facing its side's forward direction, the
// figure is drawn in every frame, and no foot and no pelvis ever jumps from
// one frame to the next.
#include <gtest/gtest.h>

#include <cmath>

#include "render/vectors.h"
#include "tests/armydata/army_play.h"
#include "tests/armydata/move_cases.h"

namespace armytest {
namespace {

// The most a foot or the pelvis may travel in one frame at the default game
// speed (a running figure's swinging foot); anything more is a jump.
constexpr float kLargestStep = 0.2f;
constexpr float kLanding = 1e-4f;

// Empty when the frames run smoothly, else the first fault.
std::string FirstJump(const PlayedScript& played) {
  for (size_t i = 0; i < played.frames.size(); ++i) {
    const PlayedPose& now = played.frames[i];
    if (!now.drawn) return "frame " + std::to_string(i) + " (step " + std::to_string(now.step) + ") draws no figure";
    if (i == 0) continue;
    const PlayedPose& before = played.frames[i - 1];
    const struct {
      const char* part;
      Vector3 a, b;
    } parts[] = {{"left foot", before.skeleton.LeftFoot, now.skeleton.LeftFoot},
                 {"right foot", before.skeleton.RightFoot, now.skeleton.RightFoot},
                 {"pelvis", before.skeleton.Pelvis, now.skeleton.Pelvis}};
    for (const auto& p : parts) {
      const float moved = Length(p.b - p.a);
      if (moved > kLargestStep)
        return std::string(p.part) + " moves " + std::to_string(moved) + " from frame " +
               std::to_string(i - 1) + " to " + std::to_string(i) + " (step " + std::to_string(now.step) + ")";
    }
  }
  return {};
}

class Landing : public ::testing::TestWithParam<std::string> {};

TEST_P(Landing, EveryMoverEndsOnItsTargetFacingForwardWithoutJumps) {
  const zv::ArmyData& army = LoadedArmy(GetParam());
  for (const MoveCase& c : MoverCases()) {
    for (int number : {0, 1}) {
      SCOPED_TRACE(c.Describe() + " number " + std::to_string(number));
      const PlayedScript played = PlayFigure(army, c.piece, c.script, number, c.white, c.fromX, c.fromY);
      ASSERT_FALSE(played.frames.empty());
      const std::string jump = FirstJump(played);
      EXPECT_TRUE(jump.empty()) << jump;
      const PlayedPose& last = played.frames.back();
      ASSERT_TRUE(last.drawn);
      EXPECT_NEAR(last.base.x, c.toX + 0.5f, kLanding);
      EXPECT_NEAR(last.base.y, 0, kLanding);
      EXPECT_NEAR(last.base.z, c.toY + 0.5f, kLanding);
      EXPECT_NEAR(last.facing.x, 0, kLanding);
      EXPECT_NEAR(last.facing.z, c.white ? 1 : -1, kLanding);
      // The figure stands on its own square's centre as well, not just its
      // base point: the last pose is the rest pose.
      EXPECT_NEAR(last.skeleton.Pelvis.x, c.toX + 0.5f, 0.02f);
      EXPECT_NEAR(last.skeleton.Pelvis.z, c.toY + 0.5f, 0.05f);
      if (HasFailure()) return;
    }
  }
}

TEST_P(Landing, VictimsReactInPlaceAndStayDrawn) {
  const zv::ArmyData& army = LoadedArmy(GetParam());
  for (const VictimCase& c : VictimCases()) {
    for (int number : {0, 1}) {
      SCOPED_TRACE(std::string("PHBRQK").substr(c.piece, 1) + " hit by " +
                   std::string("PHBRQK").substr(c.attacker, 1) + " " + c.script);
      const PlayedScript played = PlayFigure(army, c.piece, c.script, number, c.white, 3, 3);
      const std::string jump = FirstJump(played);
      EXPECT_TRUE(jump.empty()) << jump;
      const PlayedPose& last = played.frames.back();
      EXPECT_NEAR(last.base.x, 3.5f, kLanding);
      EXPECT_NEAR(last.base.z, 3.5f, kLanding);
      // It ends lying on the ground.
      EXPECT_LT(last.skeleton.Pelvis.y, 0.3f);
      if (HasFailure()) return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ArmyData, Landing, ::testing::ValuesIn(DataSets()),
                         DataSetTestName());

}  // namespace
}  // namespace armytest
