// The three searches on small positions whose right answer is plain.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <memory>
#include <set>

#include "engines/board/board_text.h"
#include "engines/kelvar/kelvar_search.h"
#include "engines/ostrel/ostrel_search.h"
#include "engines/standard/standard_search.h"

namespace zv::engines {
namespace {

using protocol::MoveNumber;

std::unique_ptr<SearchModule> MakeSearch(const std::string& name) {
  if (name == "standard") return std::make_unique<StandardSearch>();
  if (name == "ostrel") return std::make_unique<OstrelSearch>();
  return std::make_unique<KelvarSearch>();
}

int Find(const std::string& engine, const char* ranks, int depth, bool white = true, int seed = 7) {
  auto search = MakeSearch(engine);
  search->random.Seed(seed);
  search->LoadPosition(PositionFromRanks(ranks));
  search->board.SearchDepth = depth;
  return search->FindMove(white);
}

// White's rook takes a free queen on a6: move (0, 0) -> (0, 5).
const char* const kFreeQueen = "......k. ........ q....... ........ ........ ........ ........ R...K...";
// White's queen on d4 could take the pawn on e5, which the pawn on f6 defends.
const char* const kDefendedPawn = "......k. ........ .....p.. ....p... ...Q.... ........ ........ ......K.";
const int kQueenTakesPawn = MoveNumber(3, 3, 4, 4);
// Ra8 mates: Black's king on g8 is walled in by its own pawns.
const char* const kBackRank = "......k. .....ppp ........ ........ ........ ........ .....PPP R.....K.";
// White to move has no allowed move: king a1, Black's queen on b3.
const char* const kStalemated = ".......k ........ ........ ........ ........ .q...... ........ K.......";

class EverySearch : public ::testing::TestWithParam<const char*> {};

TEST_P(EverySearch, TakesAFreeQueenAtDepthOne) {
  EXPECT_EQ(Find(GetParam(), kFreeQueen, 1), MoveNumber(0, 0, 0, 5));
}

TEST_P(EverySearch, LeavesADefendedPawnAloneAtDepthTwo) {
  EXPECT_EQ(Find(GetParam(), kDefendedPawn, 1), kQueenTakesPawn);
  for (int seed = 1; seed <= 5; ++seed) EXPECT_NE(Find(GetParam(), kDefendedPawn, 2, true, seed), kQueenTakesPawn);
}

TEST_P(EverySearch, AnswersZeroWithoutAnAllowedMove) {
  for (int depth = 1; depth <= 3; ++depth) EXPECT_EQ(Find(GetParam(), kStalemated, depth), 0);
}

// Ostrel scores the mate at once; Standard and Kelvar see it from depth 2,
// where Black has no answer left.
TEST_P(EverySearch, FindsTheBackRankMate) {
  for (int depth = GetParam() == std::string("ostrel") ? 1 : 2; depth <= 3; ++depth)
    EXPECT_EQ(Find(GetParam(), kBackRank, depth), MoveNumber(0, 0, 0, 7)) << depth;
}

// Searches that visit castling, en passant and promotions leave the board,
// the rights and the en-passant file as they were loaded.
TEST_P(EverySearch, LeavesTheBoardAsLoaded) {
  const char* ranks = "r...k..r .P.p.... ........ ....Pp.. ........ ........ ...p.... R...K..R";
  auto search = MakeSearch(GetParam());
  for (bool white : {true, false}) {
    search->LoadPosition(PositionFromRanks(ranks, true, 5));
    const EngineBoard before = search->board;
    search->board.SearchDepth = 3;
    search->FindMove(white);
    EXPECT_EQ(std::memcmp(&before.Board, &search->board.Board, sizeof before.Board), 0);
    EXPECT_EQ(std::memcmp(&before.CastleRights, &search->board.CastleRights, sizeof before.CastleRights), 0);
    EXPECT_EQ(before.EnPassantFile, search->board.EnPassantFile);
  }
}

// A search told to stop (here after a number of looks at the signal file)
// gives up at once, whatever its depth, answers an allowed move (never the
// "no move" 0) and leaves the board as it was loaded.
TEST_P(EverySearch, AStoppedSearchAnswersAnAllowedMove) {
  const protocol::Position middlegame =
      PositionFromRanks("r.bq.rk. pppp.ppp ..n..n.. ..b.p... ..B.P... ..NP.N.. PPP..PPP R.BQ.RK.");
  for (int stopAt : {1, 2, 20}) {
    auto search = MakeSearch(GetParam());
    search->LoadPosition(middlegame);
    const EngineBoard before = search->board;
    search->board.SearchDepth = kMaxSearchDepth;
    int polls = 0;
    search->board.StopPoll = [&] { return ++polls >= stopAt; };
    const int move = search->FindMove(true);
    EXPECT_EQ(polls, stopAt);
    EXPECT_TRUE(search->board.StopFlag);
    EXPECT_EQ(std::memcmp(&before.Board, &search->board.Board, sizeof before.Board), 0);
    EngineBoard referee = before;
    const auto [x, y, zx, zy] = protocol::DecodeMoveNumber(move);
    EXPECT_TRUE(referee.MoveAllowed(x, y, zx, zy)) << GetParam() << " stopped at poll " << stopAt;
  }
}

// With ZORVANE_SEED set, the same seed, position and options give the same
// move; the seed does change the choice among moves of equal value.
TEST_P(EverySearch, SeedFromTheEnvironmentRepeatsTheMove) {
  // Black without its queen: White's quiet moves are all worth the same.
  const protocol::Position start = PositionFromRanks(
      "rnb.kbnr pppppppp ........ ........ ........ ........ PPPPPPPP RNBQKBNR", true);
  std::set<int> moves;
  for (const char* seed : {"1", "2", "3", "4", "5", "6", "7", "8", "zorvane"}) {
    setenv("ZORVANE_SEED", seed, 1);
    int first = -1;
    for (int run = 0; run < 2; ++run) {
      auto search = MakeSearch(GetParam());
      search->random.SeedFromEnvironmentOrClock();
      search->LoadPosition(start);
      search->board.SearchDepth = 2;
      const int move = search->FindMove(true);
      if (run == 0) first = move;
      EXPECT_EQ(move, first) << "seed " << seed;
    }
    moves.insert(first);
  }
  unsetenv("ZORVANE_SEED");
  EXPECT_GT(moves.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(All, EverySearch, ::testing::Values("standard", "ostrel", "kelvar"));

// The evaluations, kept up to date move by move, against the plain sum over
// the 64 squares, through random games with captures and promotions.
TEST(Evaluations, EqualTheSumOverTheSquares) {
  StandardSearch standard;
  OstrelSearch ostrel;
  KelvarSearch kelvar;
  std::mt19937 random(5);
  auto plainSum = [](const EngineBoard& board, double pawnExtra, bool ranks) {
    static constexpr double kWorth[7] = {0, 10, 27, 33, 50, 90, 0};
    double sum = 0;
    for (int x = 0; x < 8; ++x)
      for (int y = 0; y < 8; ++y) {
        const int piece = board.Board(x, y);
        if (piece == 0) continue;
        const int sign = SignOf(piece), kind = piece * sign;
        sum += kind == kPawn ? sign * 10 + (ranks ? y / 7.0 + pawnExtra : 0) : sign * kWorth[kind];
      }
    return sum;
  };
  for (int game = 0; game < 20; ++game) {
    standard.LoadPosition(StartPosition());
    EngineBoard& board = standard.board;
    for (int ply = 0; ply < 120; ++ply) {
      ostrel.board = kelvar.board = board;
      for (int side : {kWhite, kBlack}) {
        EXPECT_NEAR(standard.Evaluate(side), side * plainSum(board, 0, true), 1e-9);
        EXPECT_NEAR(ostrel.Evaluate(side), side * plainSum(board, -0.5, true), 1e-9);
        EXPECT_EQ(kelvar.Evaluate(side), side * plainSum(board, 0, false));
      }
      std::vector<std::array<int, 4>> moves;
      ForEachAllowedMove(board, [&](int x, int y, int zx, int zy) {
        moves.push_back({x, y, zx, zy});
        return true;
      });
      if (moves.empty()) break;
      const auto [x, y, zx, zy] = moves[random() % moves.size()];
      board.MakeMove(x, y, zx, zy);
      board.SearchSide = -board.SearchSide;
    }
  }
}

TEST(StandardSearch, ReportsProgressForEveryTargetOfEveryPiece) {
  StandardSearch search;
  std::vector<double> reports;
  search.SetProgress([&](double value) { reports.push_back(value); });
  search.LoadPosition(StartPosition());
  search.FindMove(true);
  ASSERT_EQ(reports.size(), 16u * 64u);
  for (size_t i = 1; i < reports.size(); ++i) EXPECT_GT(reports[i], reports[i - 1]);
  EXPECT_LE(reports.back(), 1.0);
}

double OstrelRootValue(const char* ranks, int x, int y, int zx, int zy, int depth, bool* special = nullptr) {
  OstrelSearch search;
  search.LoadPosition(PositionFromRanks(ranks));
  search.board.SearchDepth = depth;
  search.board.SearchSide = kWhite;
  bool flag = false;
  const double value = -search.EvaluateMove(x, y, zx, zy, 1, -3000, 3000, flag);
  if (special) *special = flag;
  return value;
}

TEST(OstrelSearch, ScoresMateStalemateAndBareKings) {
  for (int depth = 1; depth <= 3; ++depth) {
    bool special = false;
    EXPECT_EQ(OstrelRootValue(kBackRank, 0, 0, 0, 7, depth, &special), 2000) << depth;
    EXPECT_TRUE(special);
    // Queen g1 to g6 leaves Black's king on h8 without a move, not in check.
    EXPECT_EQ(OstrelRootValue(".......k .....K.. ........ ........ ........ ........ ........ ......Q.",
                              6, 0, 6, 5, depth), 0);
    // The king takes the last piece besides the kings.
    EXPECT_EQ(OstrelRootValue(".......k ........ ........ ....p... ...K.... ........ ........ ........",
                              3, 3, 4, 4, depth), 0);
  }
}

// The move Ostrel chooses has the best value of all moves, each searched
// with the full window, whatever order its pieces were tried in.
TEST(OstrelSearch, ChoosesAMoveOfTheBestValue) {
  const char* ranks = "r.bq.rk. pppp.ppp ..n..n.. ..b.p... ..B.P... ..NP.N.. PPP..PPP R.BQ.RK.";
  OstrelSearch search;
  search.LoadPosition(PositionFromRanks(ranks));
  search.board.SearchDepth = 3;
  search.board.SearchSide = kWhite;
  double best = -3000;
  std::map<int, double> values;
  ForEachAllowedMove(search.board, [&](int x, int y, int zx, int zy) {
    bool special = false;
    const double value = -search.EvaluateMove(x, y, zx, zy, 1, -3000, 3000, special);
    values[MoveNumber(x, y, zx, zy)] = value;
    best = std::max(best, value);
    return true;
  });
  for (int seed = 1; seed <= 4; ++seed) {
    search.random.Seed(seed);
    const int move = search.FindMove(true);
    EXPECT_EQ(values.at(move), best) << seed;
  }
}

double KelvarValue(const char* ranks, int x, int y, int zx, int zy) {
  KelvarSearch search;
  search.LoadPosition(PositionFromRanks(ranks));
  search.board.SearchDepth = 2;
  search.board.SearchSide = kWhite;
  return search.EvaluateMove(x, y, zx, zy, 1);
}

TEST(KelvarSearch, LooksOnlyAtCapturesAndPawnsOnTheSecondAndSeventhRanks) {
  // A knight on f6 guards g4: the queen going there is seen to be lost; on
  // d3 no capture answers it, so it counts 3000.
  const char* knight = "......k. ........ .....n.. ........ ........ ........ ........ ...QK...";
  EXPECT_EQ(KelvarValue(knight, 3, 0, 6, 3), -27);  // queen gone, knight left
  EXPECT_EQ(KelvarValue(knight, 3, 0, 3, 2), 3000);
  EXPECT_EQ(KelvarValue(knight, 3, 0, 6, 3), KelvarValue(knight, 3, 0, 6, 3));  // no noise

  // Only a king to answer with: every move of White's is worth 3000.
  const char* bare = ".......k ........ ........ ........ ........ ........ ........ R...K...";
  KelvarSearch search;
  search.LoadPosition(PositionFromRanks(bare));
  search.board.SearchDepth = 2;
  search.board.SearchSide = kWhite;
  int moves = 0;
  ForEachAllowedMove(search.board, [&](int x, int y, int zx, int zy) {
    EXPECT_EQ(search.EvaluateMove(x, y, zx, zy, 1), 3000);
    return ++moves > 0;
  });
  EXPECT_GT(moves, 10);

  // A pawn on Black's seventh rank is looked at even when it moves quietly:
  // its advance to the sixth rank is the answer that counts.
  const char* pawn = "......k. p....... ........ ........ ........ ........ ........ R...K...";
  EXPECT_LT(KelvarValue(pawn, 4, 0, 4, 1), 3000);
}

}  // namespace
}  // namespace zv::engines
