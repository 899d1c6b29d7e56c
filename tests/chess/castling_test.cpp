// Castling: the squares that must be empty and unattacked on either wing,
// the rights, and what DoMove reports.
#include <gtest/gtest.h>

#include "tests/chess/position.h"

namespace zv {
namespace {

using test::Placed;
using test::Play;
using test::PositionOf;

// White king e1 with both rooks, Black king e8 with both rooks, all rights,
// plus the extra pieces of a case.
Referee CastlingPosition(const std::vector<Placed>& extra) {
  std::vector<Placed> pieces = {{4, 0, 6}, {0, 0, 4}, {7, 0, 4}, {4, 7, -6}, {0, 7, -4}, {7, 7, -4}};
  pieces.insert(pieces.end(), extra.begin(), extra.end());
  return PositionOf(pieces, {true, true, true, true});
}

TEST(Castling, NeedsEmptyAndUnattackedSquaresBetweenKingAndRook) {
  const struct {
    const char* what;
    std::vector<Placed> extra;
    bool kingSide, queenSide;
  } cases[] = {
      {"free wings", {}, true, true},
      {"f1 attacked by a rook on f7", {{5, 6, -4}}, false, true},
      {"g1 attacked by a knight on h3", {{7, 2, -2}}, false, true},
      {"king in check from e5", {{4, 4, -4}}, false, false},
      {"d1 attacked", {{3, 5, -4}}, true, false},
      {"b1 attacked by a rook on b7", {{1, 6, -4}}, true, false},  // the game's own rule
      {"b1 occupied by a knight", {{1, 0, 2}}, true, false},
      {"g1 occupied by a black bishop", {{6, 0, -3}}, false, true},
  };
  for (const auto& c : cases) {
    Referee referee = CastlingPosition(c.extra);
    EXPECT_EQ(referee.Erlaubt(4, 0, 6, 0), c.kingSide) << c.what;
    EXPECT_EQ(referee.Erlaubt(4, 0, 2, 0), c.queenSide) << c.what;
  }
}

TEST(Castling, DoMoveMovesTheRookAndReportsEightSquares) {
  const struct {
    int side, zx;
    std::vector<int16_t> changed;
  } cases[] = {
      {kWhite, 6, {4, 0, 6, 0, 5, 0, 7, 0}},
      {kWhite, 2, {4, 0, 2, 0, 3, 0, 0, 0}},
      {kBlack, 6, {4, 7, 6, 7, 5, 7, 7, 7}},
      {kBlack, 2, {4, 7, 2, 7, 3, 7, 0, 7}},
  };
  for (const auto& c : cases) {
    Referee referee = CastlingPosition({});
    const int rank = c.side == kWhite ? 0 : 7;
    ASSERT_TRUE(referee.Erlaubt(4, int16_t(rank), int16_t(c.zx), int16_t(rank)));
    const auto played = Play(referee, 4, rank, c.zx, rank);
    EXPECT_EQ(played.moveVal, kCastlingMove);
    EXPECT_EQ(played.changed, c.changed);
    EXPECT_EQ(referee.Piece(c.zx, rank), 6 * c.side);
    EXPECT_EQ(referee.Piece(c.changed[4], rank), 4 * c.side);
    EXPECT_EQ(referee.Piece(c.changed[6], rank), 0);
    EXPECT_EQ(referee.Piece(4, rank), 0);
    EXPECT_FALSE(referee.CastleRight(c.side, kKingSide));
    EXPECT_FALSE(referee.CastleRight(c.side, kQueenSide));
    EXPECT_TRUE(referee.CastleRight(-c.side, kKingSide));
    EXPECT_TRUE(referee.CastleRight(-c.side, kQueenSide));
  }
}

TEST(Castling, RightsEndWhenKingOrRookMovesOrTheRookIsTaken) {
  Referee referee = CastlingPosition({{6, 6, 3}});  // a white bishop on g7 eyes h8
  Play(referee, 0, 0, 0, 3);  // Ra4: White's queen side is gone
  EXPECT_FALSE(referee.Erlaubt(4, 0, 2, 0));
  EXPECT_TRUE(referee.Erlaubt(4, 0, 6, 0));
  Play(referee, 4, 7, 3, 7);  // Black's king moves: both of Black's wings are gone
  EXPECT_FALSE(referee.CastleRight(kBlack, kKingSide));
  EXPECT_FALSE(referee.CastleRight(kBlack, kQueenSide));

  Referee taken = CastlingPosition({{6, 6, 3}});
  Play(taken, 6, 6, 7, 7);  // Bxh8 takes the rook on its corner
  EXPECT_FALSE(taken.CastleRight(kBlack, kKingSide));
  EXPECT_TRUE(taken.CastleRight(kBlack, kQueenSide));
}

}  // namespace
}  // namespace zv
