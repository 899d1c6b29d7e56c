// Perft tables of the position model: the published counts of standard
// chess, and the own rules against the referee's count.
#include <gtest/gtest.h>

#include <vector>

#include "chess/fen.h"
#include "tests/chess/perft_positions.h"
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

}  // namespace
}  // namespace zv
