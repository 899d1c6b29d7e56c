// The referee: start position, piece moves, own-king safety, en passant,
// promotion and the copies of the position in and out.
#include <gtest/gtest.h>

#include "tests/chess/position.h"

namespace zv {
namespace {

using test::Play;
using test::PositionOf;

Referee Started() {
  Referee referee;
  referee.ResetField();
  return referee;
}

TEST(Referee, StartPositionAndTheFirstDoubleStep) {
  Referee referee = Started();
  const int16_t backRank[8] = {4, 2, 3, 5, 6, 3, 2, 4};
  for (int x = 0; x < 8; ++x) {
    EXPECT_EQ(referee.Piece(x, 0), backRank[x]);
    EXPECT_EQ(referee.Piece(x, 1), 1);
    EXPECT_EQ(referee.Piece(x, 6), -1);
    EXPECT_EQ(referee.Piece(x, 7), -backRank[x]);
    for (int y = 2; y <= 5; ++y) EXPECT_EQ(referee.Piece(x, y), 0);
  }
  EXPECT_TRUE(referee.Erlaubt(4, 1, 4, 3));
  EXPECT_FALSE(referee.Erlaubt(4, 1, 4, 4));
  const auto played = Play(referee, 4, 1, 4, 3);
  EXPECT_EQ(played.moveVal, kPlainMove);
  EXPECT_EQ(played.changed, (std::vector<int16_t>{4, 1, 4, 3}));
  EXPECT_EQ(referee.GetEnPassantFile(), 4);
  EXPECT_EQ(referee.GetSide(), kBlack);
  EXPECT_FALSE(referee.GameOver());
}

TEST(Referee, ErlaubtAnswersByPieceAndPath) {
  const struct {
    int x, y, zx, zy;
    bool allowed;
  } cases[] = {
      {1, 0, 2, 2, true},    // knight jump
      {1, 0, 3, 1, false},   // onto its own pawn
      {1, 0, 1, 2, false},   // not a knight's move
      {2, 0, 4, 2, false},   // bishop behind its pawn
      {4, 1, 4, 1, false},   // no move at all
      {4, 4, 4, 5, false},   // empty square
      {4, 6, 4, 4, true},    // Black's double step
      {4, 6, 4, 7, false},   // pawns never go back
      {3, 1, 4, 2, false},   // pawn diagonal without a capture
      {4, 1, 4, 8, false},   // target off the board
      {-1, 0, 0, 0, false},  // origin off the board
      {4, 1, 4, -3, false},
  };
  for (const auto& c : cases) {
    Referee referee = Started();
    EXPECT_EQ(referee.Erlaubt(int16_t(c.x), int16_t(c.y), int16_t(c.zx), int16_t(c.zy)), c.allowed)
        << c.x << "," << c.y << " -> " << c.zx << "," << c.zy;
  }
}

TEST(Referee, MovesThatLeaveTheOwnKingAttackedAreRefused) {
  // White king e1, knight e2 pinned by the black rook e8; black king g3.
  Referee referee = PositionOf({{4, 0, 6}, {4, 1, 2}, {4, 7, -4}, {6, 2, -6}});
  EXPECT_FALSE(referee.Erlaubt(4, 1, 2, 2));  // the pinned knight
  EXPECT_FALSE(referee.Erlaubt(4, 0, 5, 1));  // next to the black king
  EXPECT_TRUE(referee.Erlaubt(4, 0, 3, 0));
  // Black's king may not step next to White's king either.
  EXPECT_FALSE(referee.Erlaubt(6, 2, 5, 1));
  EXPECT_EQ(referee.GetSide(), kBlack);  // Erlaubt sets Side to the mover's side
}

TEST(Referee, EnPassantRightAfterTheDoubleStepOnly) {
  Referee referee;
  referee.ResetField();
  Play(referee, 4, 1, 4, 3);  // e4
  Play(referee, 0, 6, 0, 5);  // a6
  Play(referee, 4, 3, 4, 4);  // e5
  Play(referee, 3, 6, 3, 4);  // d5
  Referee later = referee;
  ASSERT_TRUE(referee.Erlaubt(4, 4, 3, 5));
  const auto played = Play(referee, 4, 4, 3, 5);
  EXPECT_EQ(played.moveVal, kEnPassantMove);
  EXPECT_EQ(played.changed, (std::vector<int16_t>{4, 4, 3, 5, 3, 4}));
  EXPECT_EQ(referee.Piece(3, 4), 0);
  EXPECT_EQ(referee.Piece(3, 5), 1);

  Play(later, 7, 1, 7, 2);  // h3 instead
  Play(later, 0, 5, 0, 4);  // a5
  EXPECT_FALSE(later.Erlaubt(4, 4, 3, 5));
}

TEST(Referee, BlackTakesEnPassantOnRankTwo) {
  // Black pawn d4, White pawn arriving on e4 from e2.
  Referee referee = PositionOf({{4, 0, 6}, {4, 7, -6}, {3, 3, -1}, {4, 1, 1}});
  Play(referee, 4, 1, 4, 3);
  ASSERT_TRUE(referee.Erlaubt(3, 3, 4, 2));
  const auto played = Play(referee, 3, 3, 4, 2);
  EXPECT_EQ(played.moveVal, kEnPassantMove);
  EXPECT_EQ(played.changed, (std::vector<int16_t>{3, 3, 4, 2, 4, 3}));
  EXPECT_EQ(referee.Piece(4, 3), 0);
  EXPECT_EQ(referee.Piece(4, 2), -1);
}

TEST(Referee, PawnsPromoteOnlyToQueens) {
  const struct {
    int x, y, zx, zy;
    int16_t queen, moveVal;
  } cases[] = {
      {0, 6, 0, 7, 5, kPlainMove},    // White, straight
      {0, 6, 1, 7, 5, kCaptureMove},  // White, capturing the knight on b8
      {7, 1, 7, 0, -5, kPlainMove},   // Black, straight
      {7, 1, 6, 0, -5, kCaptureMove}, // Black, capturing the knight on g1
  };
  for (const auto& c : cases) {
    Referee referee = PositionOf({{4, 0, 6}, {4, 7, -6}, {0, 6, 1}, {1, 7, -2}, {7, 1, -1}, {6, 0, 2}});
    ASSERT_TRUE(referee.Erlaubt(int16_t(c.x), int16_t(c.y), int16_t(c.zx), int16_t(c.zy)));
    const auto played = Play(referee, c.x, c.y, c.zx, c.zy);
    EXPECT_EQ(referee.Piece(c.zx, c.zy), c.queen);
    EXPECT_EQ(referee.Piece(c.x, c.y), 0);
    EXPECT_EQ(played.moveVal, c.moveVal);
  }
}

TEST(Referee, DoMoveOfNothingChangesNothing) {
  // An empty origin, a null move and squares off the board leave the
  // position and the flags as they are.
  const struct {
    int x, y, zx, zy;
  } cases[] = {{4, 4, 4, 5}, {4, 0, 4, 0}, {4, 1, 4, 8}, {-2, 0, 0, 0}};
  for (const auto& c : cases) {
    Referee referee;
    referee.ResetField();
    const auto played = Play(referee, c.x, c.y, c.zx, c.zy);
    EXPECT_EQ(played.changed, (std::vector<int16_t>{int16_t(c.x), int16_t(c.y), int16_t(c.zx), int16_t(c.zy)}));
    EXPECT_EQ(played.moveVal, kPlainMove);
    EXPECT_EQ(referee.Piece(4, 0), 6);
    EXPECT_EQ(referee.Piece(4, 1), 1);
    EXPECT_FALSE(referee.GameOver());
    EXPECT_EQ(referee.GetEnPassantFile(), kNoEnPassant);
  }
}

TEST(Referee, SendFieldAndGetFieldCopyThePositionAndTheTransferTable) {
  Referee referee;
  referee.ResetField();
  Play(referee, 7, 1, 7, 3);  // h4
  Play(referee, 0, 6, 0, 4);  // a5
  Play(referee, 7, 0, 7, 2);  // Rh3: White's king-side right is gone
  SquareTable squares;
  CastleTable roch;
  int16_t enPassant = -5;
  referee.SendField(squares, roch, enPassant);
  EXPECT_EQ(squares[7][2], 4);
  EXPECT_EQ(squares[0][4], -1);
  EXPECT_EQ(roch, (CastleTable{{{-1, 0}, {-1, -1}}}));  // [White, Black][queen, king]
  EXPECT_EQ(enPassant, kNoEnPassant);

  Referee copy;
  copy.GetField(squares, roch, 3);
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y) EXPECT_EQ(copy.Piece(x, y), referee.Piece(x, y));
  EXPECT_FALSE(copy.CastleRight(kWhite, kKingSide));
  EXPECT_TRUE(copy.CastleRight(kWhite, kQueenSide));
  EXPECT_EQ(copy.GetEnPassantFile(), 3);
}

// Under the standard rules a promotion names its piece, queen-side castling
// may pass an attacked b-file square, and the draws of standard chess raise
// Remis; the record keeps the moves in SAN.
TEST(Referee, StandardRules) {
  Referee promotion(RuleSet::Standard);
  SquareTable squares{};
  squares[4][0] = kKing;
  squares[0][3] = -kKing;
  squares[4][6] = kPawn;
  promotion.GetField(squares, CastleTable{}, kNoEnPassant);
  EXPECT_TRUE(promotion.Erlaubt(4, 6, 4, 7, kKnight));
  EXPECT_FALSE(promotion.Erlaubt(4, 6, 4, 7, kKing));
  std::vector<int16_t> changed;
  int16_t moveVal = 0;
  promotion.DoMove(4, 6, 4, 7, changed, moveVal, kKnight);
  EXPECT_EQ(promotion.Piece(4, 7), kKnight);
  EXPECT_EQ(promotion.Record().Moves().back().san, "e8=N");

  Referee own;  // the own rules: a queen whatever is asked
  own.GetField(squares, CastleTable{}, kNoEnPassant);
  EXPECT_FALSE(own.Erlaubt(4, 6, 4, 7, kKnight));
  EXPECT_TRUE(own.Erlaubt(4, 6, 4, 7));
  own.DoMove(4, 6, 4, 7, changed, moveVal, kKnight);
  EXPECT_EQ(own.Piece(4, 7), kQueen);

  // b1 attacked by the rook on b8: standard chess castles, the own rules do not.
  SquareTable castling{};
  castling[4][0] = kKing;
  castling[0][0] = kRook;
  castling[4][7] = -kKing;
  castling[1][7] = -kRook;
  const CastleTable whiteQueenSide = {{{-1, 0}, {0, 0}}};
  Referee standard(RuleSet::Standard);
  standard.GetField(castling, whiteQueenSide, kNoEnPassant);
  own.GetField(castling, whiteQueenSide, kNoEnPassant);
  EXPECT_TRUE(standard.Erlaubt(4, 0, 2, 0));
  EXPECT_FALSE(own.Erlaubt(4, 0, 2, 0));

  // Knights out and back twice: the start position a third time. The
  // position is handed back before every move, as the game does.
  Referee repetition(RuleSet::Standard);
  repetition.ResetField();
  const int knightMoves[8][4] = {{6, 0, 5, 2}, {6, 7, 5, 5}, {5, 2, 6, 0}, {5, 5, 6, 7},
                                 {6, 0, 5, 2}, {6, 7, 5, 5}, {5, 2, 6, 0}, {5, 5, 6, 7}};
  for (const auto& m : knightMoves) {
    EXPECT_FALSE(repetition.GameOver());
    CastleTable roch;
    int16_t enPassant;
    repetition.SendField(squares, roch, enPassant);
    repetition.GetField(squares, roch, enPassant);
    ASSERT_TRUE(repetition.Erlaubt(int16_t(m[0]), int16_t(m[1]), int16_t(m[2]), int16_t(m[3])));
    repetition.DoMove(int16_t(m[0]), int16_t(m[1]), int16_t(m[2]), int16_t(m[3]), changed, moveVal);
  }
  EXPECT_TRUE(repetition.Remis());
  EXPECT_EQ(repetition.Record().ReasonText(), "Draw by threefold repetition");
  EXPECT_EQ(repetition.Record().Plies(), 8);
}

}  // namespace
}  // namespace zv
