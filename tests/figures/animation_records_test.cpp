#include "figures/animation_records.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace zv {
namespace {

// A figure on the board whose steps last a given number of frames: Draw
// reports ready when the step's last frame is shown, like the script player.
struct FakeFigure {
  int x, y;
  std::vector<int> stepFrames;
  std::vector<int> stepStartedAt;  // frame in which each step was first drawn
};

struct MoveRun {
  int finishedAt = -1;  // frame in which AfterDraw reported the finished move
  int finishCount = 0;
};

// Drives the records frame by frame, squares in the game's order.
MoveRun Drive(AnimationRecords& records, std::vector<FakeFigure>& figures, int maxFrames) {
  MoveRun run;
  for (int frame = 0; frame < maxFrames && run.finishCount == 0; ++frame) {
    for (FakeFigure& f : figures) {
      records.BeforeDraw(f.x, f.y);
      AnimationRecord& r = records.At(f.x, f.y);
      const bool atRest = r.Mode == kModeAtRest;
      if (!atRest && int(f.stepStartedAt.size()) == r.SubState) f.stepStartedAt.push_back(frame);
      const int frames = atRest ? 1 : f.stepFrames.at(r.SubState);
      const bool ready = r.Fortschritt >= frames - 1;
      if (records.AfterDraw(f.x, f.y, ready)) {
        run.finishedAt = frame;
        run.finishCount++;
      }
    }
  }
  return run;
}

void StartMove(AnimationRecords& records, int x, int y, int16_t mode, const std::string& script,
               int px, int py) {
  AnimationRecord& r = records.At(x, y);
  r.Mode = mode;
  r.Commands = script;
  r.SubState = 0;
  r.Fortschritt = 0;
  r.Ready = false;
  r.PartnerX = int16_t(px);
  r.PartnerY = int16_t(py);
}

struct PairCase {
  const char* what;
  int16_t attackerMode;
  std::vector<int> attackerFrames, victimFrames;
  int hit1, hit2;  // attacker steps that start with "gothit1" and "gothit2"
};

const char* kCapture = "start,rotate1(1),hit1(0),walkdiag(0),rotate2(1),hit2(0),end";
const char* kEnPassant =
    "start,rotate1(7),rotate1(7),hit1(0),walk(0),rotate2(7),rotate2(7),hit2(0),walk(0),end";
const char* kVictim = "start,gothit1(0),gothit2(0)";

TEST(AnimationRecords, AttackerAndVictimActInStep) {
  const PairCase cases[] = {
      {"capture, slow victim", kModeCapture, {2, 3, 4, 2, 3, 4, 2}, {9, 8, 9}, 2, 5},
      {"capture, slow attacker", kModeCapture, {5, 6, 4, 7, 8, 4, 5}, {1, 1, 1}, 2, 5},
      {"capture, one-frame steps", kModeCapture, {1, 1, 1, 1, 1, 1, 1}, {1, 1, 1}, 2, 5},
      {"en passant", kModeEnPassant, {2, 2, 2, 3, 3, 2, 2, 3, 3, 2}, {4, 5, 6}, 3, 7},
  };
  for (const PairCase& c : cases) {
    SCOPED_TRACE(c.what);
    AnimationRecords records;
    StartMove(records, 2, 3, c.attackerMode, c.attackerMode == kModeCapture ? kCapture : kEnPassant,
              4, 5);
    StartMove(records, 4, 5, kModeVictim, kVictim, 2, 3);
    std::vector<FakeFigure> figures = {{2, 3, c.attackerFrames, {}}, {4, 5, c.victimFrames, {}}};
    const MoveRun run = Drive(records, figures, 500);

    ASSERT_EQ(run.finishCount, 1);
    const FakeFigure& attacker = figures[0];
    const FakeFigure& victim = figures[1];
    ASSERT_EQ(attacker.stepStartedAt.size(), c.attackerFrames.size());
    ASSERT_EQ(victim.stepStartedAt.size(), 3u);
    // The pair moves on in one pass; the figure drawn before the other in
    // that pass shows its new step from the next frame.
    EXPECT_LE(std::abs(victim.stepStartedAt[1] - attacker.stepStartedAt[c.hit1]), 1);
    EXPECT_LE(std::abs(victim.stepStartedAt[2] - attacker.stepStartedAt[c.hit2]), 1);
    EXPECT_GE(victim.stepStartedAt[1], attacker.stepStartedAt[c.hit1 - 1] + c.attackerFrames[c.hit1 - 1] - 1);
    EXPECT_GE(attacker.stepStartedAt[c.hit1], victim.stepStartedAt[0] + c.victimFrames[0] - 1);
    // Neither ends before both have played their last step to its end.
    EXPECT_GE(run.finishedAt, attacker.stepStartedAt.back() + c.attackerFrames.back() - 1);
    EXPECT_GE(run.finishedAt, victim.stepStartedAt.back() + c.victimFrames.back() - 1);
    for (const FakeFigure& f : figures) {
      const AnimationRecord& r = records.At(f.x, f.y);
      EXPECT_EQ(r.Mode, kModeAtRest);
      EXPECT_EQ(r.Commands, "stand");
      EXPECT_TRUE(r.Recalc) << "the rest pose must be rebuilt once";
    }
    // The next pass, after the position has been refreshed, rebuilds both
    // squares even though the partner ended the move earlier in the pass.
    for (const FakeFigure& f : figures) {
      records.BeforeDraw(f.x, f.y);
      EXPECT_TRUE(records.At(f.x, f.y).Recalc);
      records.AfterDraw(f.x, f.y, true);
    }
  }
}

TEST(AnimationRecords, WaitingFigureHoldsItsLastFrame) {
  AnimationRecords records;
  StartMove(records, 0, 0, kModeCapture, kCapture, 1, 1);
  StartMove(records, 1, 1, kModeVictim, kVictim, 0, 0);
  AnimationRecord& attacker = records.At(0, 0);
  AnimationRecord& victim = records.At(1, 1);
  // The attacker finishes "start" (one frame) and then "rotate1" at its
  // third frame; the victim is still in "start".
  records.AfterDraw(0, 0, true);
  records.AfterDraw(1, 1, false);
  ASSERT_EQ(attacker.SubState, 1);
  records.AfterDraw(0, 0, false);
  records.AfterDraw(0, 0, false);
  records.AfterDraw(0, 0, true);
  EXPECT_EQ(attacker.SubState, 1);
  EXPECT_TRUE(attacker.Ready);
  EXPECT_EQ(attacker.Fortschritt, 2) << "keeps the frame that showed the step's end";
  for (int i = 0; i < 5; ++i) records.AfterDraw(0, 0, i % 2 == 0);
  EXPECT_EQ(attacker.SubState, 1);
  EXPECT_EQ(attacker.Fortschritt, 2);
  EXPECT_TRUE(attacker.Ready);
  // The victim's "start" ends: both move on together.
  attacker.Recalc = false;
  records.AfterDraw(1, 1, true);
  EXPECT_EQ(attacker.SubState, 2);
  EXPECT_EQ(victim.SubState, 1);
  EXPECT_EQ(attacker.Fortschritt, 0);
  EXPECT_FALSE(attacker.Ready);
  EXPECT_TRUE(attacker.Recalc);
}

TEST(AnimationRecords, CastlingEndsWhenKingAndRookAreReady) {
  AnimationRecords records;
  StartMove(records, 4, 0, kModeCastling, "rochade(1)", 7, 0);
  StartMove(records, 7, 0, kModeCastling, "rochade(1)", 4, 0);
  std::vector<FakeFigure> figures = {{4, 0, {12}, {}}, {7, 0, {30}, {}}};
  const MoveRun run = Drive(records, figures, 200);
  EXPECT_EQ(run.finishCount, 1);
  EXPECT_EQ(run.finishedAt, 29);
  EXPECT_EQ(records.At(4, 0).Mode, kModeAtRest);
  EXPECT_EQ(records.At(7, 0).Mode, kModeAtRest);
}

TEST(AnimationRecords, PlainMoveRunsThroughItsSteps) {
  AnimationRecords records;
  StartMove(records, 1, 0, kModePlainMove, "start,rotate1(7),walk(7),rotate2(7),end", 2, 2);
  std::vector<FakeFigure> figures = {{1, 0, {3, 1, 5, 2, 4}, {}}, {5, 5, {}, {}}};
  const MoveRun run = Drive(records, figures, 200);
  EXPECT_EQ(run.finishCount, 1);
  EXPECT_EQ(figures[0].stepStartedAt, (std::vector<int>{0, 3, 4, 9, 11}));
  EXPECT_EQ(run.finishedAt, 14);
  EXPECT_TRUE(figures[1].stepStartedAt.empty());
  // A figure at rest plays "stand" from its start every frame.
  EXPECT_EQ(records.At(5, 5).Commands, "stand");
  EXPECT_EQ(records.At(5, 5).SubState, 0);
  EXPECT_FALSE(records.At(5, 5).Recalc);
}

}  // namespace
}  // namespace zv
