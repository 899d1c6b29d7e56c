// The script player on the small army fixture: keyframe timing, the end of
// a step, movement commands and sounds.
#include <gtest/gtest.h>

#include <cmath>

#include "figures/script_player.h"
#include "tests/figures/army_data_fixture.h"

namespace zv {
namespace {

struct Played {
  PlayedFrame frame;
  int progress;  // P after the call: 0 means the step has finished
};

Played Play(const ArmyData& army, const std::string& script, int E, int P, double speed = 0.01,
            Vector3 D = {0, 0, 1}) {
  Played p;
  p.progress = P;
  p.frame = PlayScript(army, script, E, p.progress, speed, {2.5f, 0, 3.5f}, D, {0, 1, 0});
  return p;
}

TEST_F(ArmyDataTest, PlaysOneKeyframePerFrameAndReportsTheStepEnd) {
  struct {
    const char* script;
    int E, P;
    double speed;
    const char* sequence;  // "" when nothing is drawn
    int keyframe;
    int progressAfter;
  } const cases[] = {
      {"a,$V0.5,b", 0, 0, 0.01, "a", 0, 1},
      {"a,$V0.5,b", 0, 1, 0.01, "a", 1, 2},
      {"a,$V0.5,b", 0, 2, 0.01, "b", 0, 0},    // last keyframe, no items left
      {"a,$V0.5,b", 0, 3, 0.01, "b", 0, 0},    // past the end: the last keyframe stays
      {"a,$V0.5,b,turn", 3, 0, 0.01, "turn", 0, 1},
      {"a,$V0.5,b,turn", 3, 2, 0.01, "turn", 2, 0},
      {"a,$V0.5,b", 0, 3, 0.005, "a", 1, 4},   // half speed: two frames a keyframe
      {"a,$V0.5,b", 0, 4, 0.005, "b", 0, 0},
      {"b,$V1", 0, 0, 0.01, "b", 0, 1},        // a command follows: not finished
      {"b,$V1", 0, 1, 0.01, "b", 0, 0},
      {"$V1", 0, 0, 0.01, "", 0, 0},           // no keyframe at all: nothing
      {"", 0, 0, 0.01, "", 0, 0},
      {"nope,b", 0, 0, 0.01, "b", 0, 0},        // unknown names count 0 frames
      {"turn,,", 0, 2, 0.01, "turn", 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.script) + " P=" + std::to_string(c.P));
    const Played p = Play(army, c.script, c.E, c.P, c.speed);
    EXPECT_EQ(p.progress, c.progressAfter);
    EXPECT_EQ(p.frame.Drawn, *c.sequence != '\0');
    if (*c.sequence) {
      EXPECT_EQ(p.frame.Keyframe, army.KeyframeStart(c.sequence, c.keyframe));
    }
  }
}

TEST_F(ArmyDataTest, FigureStaysWhereItsLastKeyframeLeftIt) {
  // After "b" the figure moves on by "$V1", but that shows only in the
  // next step; a waiting figure stands where "b" left it.
  const Played waiting = Play(army, "b,$V1", 0, 5);
  ASSERT_TRUE(waiting.frame.Drawn);
  EXPECT_EQ(waiting.frame.Keyframe, army.KeyframeStart("b", 0));
  EXPECT_FLOAT_EQ(waiting.frame.Base.z, 3.5f);
  // An empty current step goes on showing the step before it.
  const Played empty = Play(army, "a,$V0.5,b,", 3, 0);
  EXPECT_EQ(empty.progress, 0);
  ASSERT_TRUE(empty.frame.Drawn);
  EXPECT_FLOAT_EQ(empty.frame.Base.z, 4.0f);
  EXPECT_EQ(empty.frame.SoundSlot, -1);
}

TEST_F(ArmyDataTest, MovementCommandsCarryOverFromEarlierItems) {
  const float one = 1.0f;
  struct {
    const char* script;
    Vector3 facing;
    Vector3 base, dir;
    int equipment;
  } const cases[] = {
      {"$V0.5,b", {0, 0, 1}, {2.5f, 0, 4.0f}, {0, 0, 1}, 0},
      {"$V0.5,b", {0, 0, -1}, {2.5f, 0, 3.0f}, {0, 0, -1}, 0},
      {"$v,b", {0, 0, 2}, {2.5f, 0, 4.5f}, {0, 0, 1}, 0},    // no amount: 1
      {"$T2,$R1,b", {0, 0, 1}, {3.5f, 2, 3.5f}, {0, 0, 1}, 0},
      {"$R1,b", {0, 0, -1}, {1.5f, 0, 3.5f}, {0, 0, -1}, 0},  // black's right is -x
      {"$A0,b", {0, 0, 1}, {2.5f, 0, 3.5f}, {-std::sin(one), 0, std::cos(one)}, 0},
      {"$a1.5707963,$V1,b", {0, 0, 1}, {1.5f, 0, 3.5f}, {-1, 0, 0}, 0},
      {"$F18,b", {0, 0, 1}, {2.5f, 0, 3.5f}, {0, 0, 1}, 18},
      {"$F0,b", {0, 0, 1}, {2.5f, 0, 3.5f}, {0, 0, 1}, 1},
      {"$F2.6,$X9,b", {0, 0, 1}, {2.5f, 0, 3.5f}, {0, 0, 1}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    const Played p = Play(army, c.script, 0, 0, 0.01, c.facing);
    ASSERT_TRUE(p.frame.Drawn);
    EXPECT_NEAR(p.frame.Base.x, c.base.x, 1e-5);
    EXPECT_NEAR(p.frame.Base.y, c.base.y, 1e-5);
    EXPECT_NEAR(p.frame.Base.z, c.base.z, 1e-5);
    EXPECT_NEAR(p.frame.Facing.x, c.dir.x, 1e-5);
    EXPECT_NEAR(p.frame.Facing.z, c.dir.z, 1e-5);
    EXPECT_EQ(p.frame.Equipment, c.equipment);
  }
}

TEST_F(ArmyDataTest, SoundStartsWithTheFirstKeyframeOfItsSequence) {
  struct {
    const char* script;
    int P;
    int slot;
  } const cases[] = {
      {"$S2,strike", 0, 2}, {"$S0,b", 0, 0}, {"$S2,turn", 1, -1},
      {"$S2,b,turn", 1, -1},  // the selection ends with its sequence
      {"b,turn", 1, -1},
  };
  for (const auto& c : cases) {
    const Played p = Play(army, c.script, 0, c.P);
    EXPECT_EQ(p.frame.SoundSlot, c.slot) << c.script << " P=" << c.P;
  }
}

}  // namespace
}  // namespace zv
