// How long the scenes take at the default game speed (one keyframe per
// frame, 60 frames a second): a one-square move about a second, no plain
// move longer than four seconds, a capture scene three to six seconds with
// attacker and victim waiting for each other as the game flow pairs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "tests/armydata/army_play.h"
#include "tests/armydata/move_cases.h"

namespace armytest {
namespace {

constexpr int kFramesPerSecond = 60;

int Sum(const std::vector<int>& frames, int from, int to) {
  return std::accumulate(frames.begin() + from, frames.begin() + to + 1, 0);
}

// The attacker waits for its victim after "rotate1" and "rotate2" (the
// second and fifth steps; en passant: the third and seventh), the victim for
// its attacker after "start" and "gothit1".
int CaptureSceneFrames(const std::vector<int>& attacker, const std::vector<int>& victim, bool enPassant) {
  const int first = enPassant ? 2 : 1, second = enPassant ? 6 : 4;
  return std::max(Sum(attacker, 0, first), victim[0]) +
         std::max(Sum(attacker, first + 1, second), victim[1]) +
         std::max(Sum(attacker, second + 1, int(attacker.size()) - 1), victim[2]);
}

class Timing : public ::testing::TestWithParam<std::string> {};

TEST_P(Timing, MovesAndCapturesTakeTheirTime) {
  const zv::ArmyData& army = LoadedArmy(GetParam());
  // The victim belongs to the other army and plays from that army's file.
  const std::string own = GetParam().substr(0, GetParam().find('-'));
  const std::string opposing = GetParam().substr(GetParam().find('-') + 1);
  const zv::ArmyData& victimArmy = LoadedArmy(opposing + "-" + own);
  for (const MoveCase& c : MoverCases()) {
    for (int number : {0, 1}) {
      SCOPED_TRACE(c.Describe() + " number " + std::to_string(number));
      const PlayedScript mover = PlayFigure(army, c.piece, c.script, number, c.white, c.fromX, c.fromY);
      const int frames = int(mover.frames.size());
      const int squares = std::max(std::abs(c.toX - c.fromX), std::abs(c.toY - c.fromY));
      if (c.victim < 0 && !c.enPassant) {
        EXPECT_LE(frames, 4 * kFramesPerSecond);
        // One square straight ahead (turning round first takes longer).
        if (squares == 1 && c.fromX == c.toX && (c.toY - c.fromY) == (c.white ? 1 : -1)) {
          EXPECT_GE(frames, kFramesPerSecond * 3 / 4);
          EXPECT_LE(frames, kFramesPerSecond * 5 / 4);
        }
        continue;
      }
      const int attacker = c.piece;
      const int victimPiece = c.enPassant ? 0 : c.victim;
      const std::string victimScript = "start,gothit1(" + std::to_string(attacker) + "),gothit2(" +
                                       std::to_string(attacker) + ")";
      const PlayedScript victim = PlayFigure(victimArmy, victimPiece, victimScript, number, !c.white, 3, 3);
      const int scene = CaptureSceneFrames(mover.stepFrames, victim.stepFrames, c.enPassant);
      EXPECT_GE(scene, 3 * kFramesPerSecond);
      EXPECT_LE(scene, 6 * kFramesPerSecond);
      if (HasFailure()) return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ArmyData, Timing, ::testing::ValuesIn(DataSets()),
                         DataSetTestName());

}  // namespace
}  // namespace armytest
