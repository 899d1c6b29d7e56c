// Perft tables of the position model: the published counts of standard
// chess, and the own rules against the referee's count.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "chess/fen.h"
#include "tests/chess/perft_positions.h"
#include "tests/chess/random_games.h"
#include "tools/perft/perft.h"

namespace zv {
namespace {

TEST(ModelPerft, PublishedStandardCounts) {
  for (const auto& table : test::kPerftTables) {
    std::string error;
    std::optional<Position> position = ReadFen(table.fen, &error);
    ASSERT_TRUE(position) << table.name << ": " << error;
    for (int depth = 1; depth <= table.quickDepth; ++depth)
      EXPECT_EQ(Perft(*position, RuleSet::Standard, depth), table.counts[depth - 1]) << table.name << " depth " << depth;
    EXPECT_EQ(ToFen(*position), table.fen) << table.name << ": the count leaves the position as it was";
  }
}

// The own rules give the referee's counts, its queen-side castling rule and
// queen-only promotion included.
TEST(ModelPerft, OwnRulesAgreeWithTheReferee) {
  const struct {
    const char* fen;
    int depth;
  } cases[] = {
      {kStartFen, 4},
      {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 2},
      {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 3},
      {"n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1", 3},
      {"r3k2r/8/8/8/8/8/1r6/R3K2R w KQkq - 0 1", 3},  // b1 attacked: no O-O-O by the own rules
  };
  for (const auto& c : cases) {
    std::optional<Position> position = ReadFen(c.fen);
    ASSERT_TRUE(position) << c.fen;
    PerftPosition referee;
    SquareTable squares;
    CastleTable castling;
    int16_t enPassant;
    position->ToTables(squares, castling, enPassant);
    referee.referee.GetField(squares, castling, enPassant);
    referee.sideToMove = static_cast<int16_t>(position->SideToMove());
    EXPECT_EQ(Perft(*position, RuleSet::Own, c.depth), CountMoveSequences(referee, c.depth)) << c.fen;
  }
}

TEST(ModelPerft, TheRuleSetsDifferWhereTheyShould) {
  // b1 attacked by the rook on b2... b8: standard O-O-O is allowed, own is not.
  std::optional<Position> castling = ReadFen("r3k3/1r6/8/8/8/8/8/R3K3 w Qq - 0 1");
  ASSERT_TRUE(castling);
  EXPECT_EQ(Perft(*castling, RuleSet::Standard, 1) - Perft(*castling, RuleSet::Own, 1), 1u);
  // A pawn on the seventh: four promotions by standard rules, one by the own.
  std::optional<Position> promotion = ReadFen("7k/P7/8/8/8/8/8/K7 w - - 0 1");
  ASSERT_TRUE(promotion);
  EXPECT_EQ(Perft(*promotion, RuleSet::Standard, 1), 3u + 4u);
  EXPECT_EQ(Perft(*promotion, RuleSet::Own, 1), 3u + 1u);
}

// The test of one move (what the referee asks) allows exactly the moves the
// generation gives, promotions included, in positions of random games.
TEST(ModelMoves, TheTestOfOneMoveAgreesWithTheGeneration) {
  std::mt19937 random(5);
  for (RuleSet rules : {RuleSet::Own, RuleSet::Standard}) {
    for (int g = 0; g < 12; ++g) {
      std::vector<Position> positions;
      if (g < static_cast<int>(std::size(test::kPerftTables))) positions.push_back(*ReadFen(test::kPerftTables[g].fen));
      GameRecord game(rules);
      for (int ply = 0; ply < 150 && !game.IsOver(); ++ply) {
        positions.push_back(game.Current());
        const std::vector<Move> moves = game.LegalMoves();
        game.Play(moves[random() % moves.size()]);
      }
      for (const Position& position : positions) {
        MoveList list;
        position.LegalMoves(rules, list);
        int allowed = 0;
        for (int from = 0; from < 64; ++from)
          for (int to = 0; to < 64; ++to)
            for (int8_t promotion : {kEmpty, kKnight, kBishop, kRook, kQueen, kKing}) {
              const Move move{int8_t(from / 8), int8_t(from % 8), int8_t(to / 8), int8_t(to % 8), promotion};
              if (!position.IsLegal(move, rules)) continue;
              ++allowed;
              Move listed = move;
              if (listed.promotion == kEmpty && std::abs(position.At(move.x, move.y)) == kPawn &&
                  (move.zy == 0 || move.zy == 7))
                listed.promotion = kQueen;
              ASSERT_NE(std::find(list.begin(), list.end(), listed), list.end())
                  << ToFen(position) << " " << CoordinateText(move);
            }
        // Each promotion is allowed once more without a piece named.
        int promotions = 0;
        for (const Move& m : list) promotions += m.promotion == kQueen;
        ASSERT_EQ(allowed, list.count + promotions) << ToFen(position);
      }
    }
  }
}

}  // namespace
}  // namespace zv
