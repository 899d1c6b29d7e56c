// The shared rule functions the engine programs use as well: paths and
// attacks on a board with its margin.
#include <gtest/gtest.h>

#include "chess/rules.h"

namespace zv {
namespace {

// Each case puts one piece on an otherwise empty board, positive for White and negative for Black,
// and asks whether square (x, y) is attacked by bySide; the "other side" case shows that a white
// knight is not counted as a black attacker.
TEST(Attacks, EachPieceAttacksItsOwnWay) {
  const struct {
    const char* what;
    int px, py, piece, x, y, bySide;
    bool attacked;
  } cases[] = {
      {"white pawn attacks forward diagonally", 3, 3, 1, 4, 4, kWhite, true},
      {"white pawn does not attack backwards", 3, 3, 1, 4, 2, kWhite, false},
      {"white pawn does not attack straight", 3, 3, 1, 3, 4, kWhite, false},
      {"black pawn attacks downwards", 3, 3, -1, 2, 2, kBlack, true},
      {"knight", 1, 0, 2, 2, 2, kWhite, true},
      {"knight from the edge", 7, 7, -2, 5, 6, kBlack, true},
      {"knight of the other side", 1, 0, 2, 2, 2, kBlack, false},
      {"king next door", 4, 4, -6, 5, 5, kBlack, true},
      {"king two away", 4, 4, -6, 6, 4, kBlack, false},
      {"rook along the file", 0, 0, 4, 0, 7, kWhite, true},
      {"rook not diagonally", 0, 0, 4, 1, 1, kWhite, false},
      {"bishop along the diagonal", 0, 0, -3, 7, 7, kBlack, true},
      {"queen on the anti-diagonal", 7, 0, 5, 0, 7, kWhite, true},
  };
  for (const auto& c : cases) {
    // A fresh board for each case, so no piece from an earlier case can block or attack.
    ChessBoard board;
    board(c.px, c.py) = static_cast<int16_t>(c.piece);
    EXPECT_EQ(IsAttacked(board, c.x, c.y, c.bySide), c.attacked) << c.what;
  }
}

TEST(Attacks, RaysStopAtTheFirstPiece) {
  ChessBoard board;
  board(0, 0) = kRook;
  board(0, 3) = -kPawn;
  // The rook on (0,0) reaches the black pawn on (0,3), but the pawn shields (0,5) behind it.
  EXPECT_TRUE(IsAttacked(board, 0, 3, kWhite));
  EXPECT_FALSE(IsAttacked(board, 0, 5, kWhite));
  // The pawn on (0,3) lies between (0,5) and (0,0), so this path counts as blocked.
  EXPECT_TRUE(PathBlocked(board, 0, 5, 0, 0));
  EXPECT_FALSE(PathBlocked(board, 0, 3, 0, 0));  // end squares are not looked at
  EXPECT_FALSE(PathBlocked(board, 0, 0, 0, 3));
}

TEST(Attacks, InCheckFindsTheKing) {
  ChessBoard board;
  EXPECT_FALSE(InCheck(board, kWhite));  // no king, no check
  board(4, 0) = kKing;
  board(4, 7) = -kQueen;
  EXPECT_TRUE(InCheck(board, kWhite));
  EXPECT_FALSE(InCheck(board, kBlack));
  // A white pawn on (4,5) closes the e-file between the queen on (4,7) and the king on (4,0).
  board(4, 5) = kPawn;
  EXPECT_FALSE(InCheck(board, kWhite));
}

}  // namespace
}  // namespace zv
