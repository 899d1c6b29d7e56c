// Mate, stalemate and the draw by bare kings.
#include <gtest/gtest.h>

#include "tests/chess/position.h"

namespace zv {
namespace {

using test::Play;
using test::PositionOf;

// After f3, e6, g4 and Qh4, the queen's diagonal to the white king on e1 is open and White has no
// reply.
TEST(EndOfGame, FoolsMateIsMate) {
  Referee referee;
  referee.ResetField();
  Play(referee, 5, 1, 5, 2);  // f3
  Play(referee, 4, 6, 4, 5);  // e6
  Play(referee, 6, 1, 6, 3);  // g4
  EXPECT_FALSE(referee.GameOver());
  Play(referee, 3, 7, 7, 3);  // Qh4
  EXPECT_TRUE(referee.Mate());
  EXPECT_TRUE(referee.GameOver());
  EXPECT_FALSE(referee.StaleMate());
  EXPECT_FALSE(referee.Remis());
  // The side to move after Black's second move is White, the side that is mated.
  EXPECT_EQ(referee.GetSide(), kWhite);
}

TEST(EndOfGame, StalemateWhenTheSideToMoveHasNoMoveAndIsNotInCheck) {
  // Black king a8; White king b6 and queen c5, which goes to c7.
  Referee referee = PositionOf({{0, 7, -6}, {1, 5, 6}, {2, 4, 5}});
  // Qc7 leaves the black king on a8 without a move: the king on b6 holds a7 and b7, the queen
  // holds b8, and a8 itself is not attacked.
  Play(referee, 2, 4, 2, 6);
  EXPECT_TRUE(referee.StaleMate());
  EXPECT_FALSE(referee.Mate());
  EXPECT_FALSE(referee.Remis());
  EXPECT_TRUE(referee.GameOver());
}

TEST(EndOfGame, BareKingsAfterACaptureAreRemis) {
  Referee referee = PositionOf({{4, 0, 6}, {4, 1, -4}, {4, 7, -6}});
  // The rook on (4,1) is unguarded, so the white king takes it and only the two kings remain.
  const auto played = Play(referee, 4, 0, 4, 1);
  EXPECT_EQ(played.moveVal, kCaptureMove);
  EXPECT_TRUE(referee.Remis());
  EXPECT_TRUE(referee.GameOver());
  EXPECT_FALSE(referee.Mate());
  EXPECT_FALSE(referee.StaleMate());
}

TEST(EndOfGame, FlagsStayRaisedUntilANewObject) {
  Referee referee = PositionOf({{4, 0, 6}, {4, 1, -4}, {4, 7, -6}});
  Play(referee, 4, 0, 4, 1);
  // ResetField puts the pieces back but does not lower the draw flag; only a newly built Referee
  // starts with GameOver false.
  referee.ResetField();
  EXPECT_TRUE(referee.Remis());
  EXPECT_FALSE(Referee().GameOver());
}

}  // namespace
}  // namespace zv
