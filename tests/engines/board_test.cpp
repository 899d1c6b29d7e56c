// The search board: the fast targets against the plain 64-target scan, and
// making and taking back moves.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "engines/board/engine_board.h"
#include "engines/board/board_text.h"

namespace zv::engines {
namespace {

using MoveList = std::vector<int>;

MoveList PlainScan(EngineBoard& board) {
  MoveList moves;
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y) {
      if (SignOf(board.Board(x, y)) != board.SearchSide) continue;
      for (int zx = 0; zx < 8; ++zx)
        for (int zy = 0; zy < 8; ++zy)
          if (board.MoveAllowed(x, y, zx, zy)) moves.push_back(512 * x + 64 * y + 8 * zx + zy);
    }
  return moves;
}

MoveList FastScan(EngineBoard& board) {
  MoveList moves;
  ForEachAllowedMove(board, [&](int x, int y, int zx, int zy) {
    moves.push_back(512 * x + 64 * y + 8 * zx + zy);
    return true;
  });
  return moves;
}

bool SameState(const EngineBoard& a, const EngineBoard& b) {
  return std::memcmp(&a.Board, &b.Board, sizeof a.Board) == 0 &&
         std::memcmp(&a.CastleRights, &b.CastleRights, sizeof a.CastleRights) == 0 &&
         a.EnPassantFile == b.EnPassantFile && a.OccupiedSquares() == b.OccupiedSquares();
}

TEST(EngineBoard, StartPositionHasTheTwentyOpeningMoves) {
  EngineBoard board;
  board.LoadPosition(StartPosition());
  board.SearchSide = kWhite;
  const MoveList moves = PlainScan(board);
  EXPECT_EQ(moves.size(), 20u);
  EXPECT_EQ(FastScan(board), moves);
  board.SearchSide = kBlack;
  EXPECT_EQ(PlainScan(board).size(), 20u);
}

// Random games from the start position, and boards of pieces thrown at
// random (kings missing or doubled, castling rights and en-passant files
// that fit nothing): the fast targets give exactly the plain scan's moves in
// the same order, for both sides, and every move is taken back exactly.
TEST(EngineBoard, FastTargetsEqualThePlainScan) {
  std::mt19937 random(20261212);
  int positions = 0, moves = 0;
  auto check = [&](EngineBoard& board) {
    for (int side : {kWhite, kBlack}) {
      board.SearchSide = side;
      const MoveList plain = PlainScan(board);
      ASSERT_EQ(FastScan(board), plain) << "position " << positions << " side " << side;
      const EngineBoard before = board;
      for (int m : plain) {
        const MoveUndo undo = board.MakeMove(m / 512, m / 64 % 8, m / 8 % 8, m % 8);
        board.TakeBack(undo);
        ASSERT_TRUE(SameState(board, before)) << "move " << m;
      }
      moves += static_cast<int>(plain.size());
    }
    ++positions;
  };

  for (int game = 0; game < 60; ++game) {
    EngineBoard board;
    board.LoadPosition(StartPosition());
    board.SearchSide = kWhite;
    for (int ply = 0; ply < 160; ++ply) {
      check(board);
      const MoveList plain = PlainScan(board);
      if (plain.empty()) break;
      // Prefer captures, castling and pawn moves now and then, so that
      // promotions, en passant and bare boards come up.
      int m = plain[random() % plain.size()];
      board.MakeMove(m / 512, m / 64 % 8, m / 8 % 8, m % 8);
      board.SearchSide = -board.SearchSide;
    }
  }

  for (int n = 0; n < 3000; ++n) {
    protocol::Position position;
    const int pieces = 2 + random() % 24;
    for (int i = 0; i < pieces; ++i) {
      const int code = static_cast<int>(random() % 13) - 6;
      position.squares[random() % 8][random() % 8] = static_cast<std::int8_t>(code);
    }
    for (auto& side : position.castling)
      for (bool& right : side) right = random() % 2;
    position.enPassantFile = random() % 9;
    EngineBoard board;
    board.LoadPosition(position);
    check(board);
  }
  EXPECT_GT(moves, 100000);
}

TEST(EngineBoard, TakeBackRestoresCastlingRightsAndEnPassantCaptures) {
  EngineBoard board;
  // White may castle both ways; a black pawn has just advanced next to e5.
  board.LoadPosition(PositionFromRanks(
      "r...k..r ........ ........ ...pP... ........ ........ ........ R...K..R", true, 3));
  const EngineBoard before = board;
  board.SearchSide = kWhite;
  for (auto [x, y, zx, zy] : {std::array{4, 0, 6, 0}, {4, 0, 2, 0}, {4, 4, 3, 5}}) {
    ASSERT_TRUE(board.MoveAllowed(x, y, zx, zy));
    const MoveUndo undo = board.MakeMove(x, y, zx, zy);
    EXPECT_FALSE(SameState(board, before));
    board.TakeBack(undo);
    EXPECT_TRUE(SameState(board, before));
  }
  // The en-passant capture removes the black pawn and puts it back black.
  const MoveUndo undo = board.MakeMove(4, 4, 3, 5);
  EXPECT_EQ(board.Board(3, 4), 0);
  EXPECT_TRUE(undo.enPassant);
  board.TakeBack(undo);
  EXPECT_EQ(board.Board(3, 4), -kPawn);
}

TEST(EngineBoard, StopFlagRefusesEveryMove) {
  EngineBoard board;
  board.LoadPosition(StartPosition());
  board.StopFlag = true;
  for (int side : {kWhite, kBlack}) {
    board.SearchSide = side;
    EXPECT_TRUE(PlainScan(board).empty());
    EXPECT_TRUE(FastScan(board).empty());
    EXPECT_FALSE(board.HasLegalMove(side));
  }
}

}  // namespace
}  // namespace zv::engines
