// The benchmark of the engine programs' searches.
#include <chrono>
#include <cstdio>
#include <ctime>

#include "engines/board/board_text.h"
#include "engines/host/engine_program.h"

namespace zv::engines {
namespace {

struct BenchPosition {
  const char* name;
  const char* ranks;
  bool whiteToMove;
  bool castling;  // all four rights still there
};

// The start position and three middlegames with about 30 to 40 moves a side.
constexpr BenchPosition kPositions[] = {
    {"start", "rnbqkbnr pppppppp ........ ........ ........ ........ PPPPPPPP RNBQKBNR", true, true},
    {"italian", "r.bq.rk. pppp.ppp ..n..n.. ..b.p... ..B.P... ..NP.N.. PPP..PPP R.BQ.RK.", true, false},
    {"ruy-lopez", "r.bq.rk. ..p.bppp p.np.n.. .p..p... ....P... .BP..N.P PP.P.PP. RNBQR.K.", true, false},
    {"sicilian", "r..q.rk. .b..bppp p.nppn.. .p...... ...NP... .BN.BP.. PPPQ..PP ..KR...R", true, false},
};

// Processor time of this process: unlike the wall clock it does not count
// the time other programs on a busy machine take away.
double ProcessorSeconds() {
  timespec now;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec + now.tv_nsec / 1e9;
}

}  // namespace

int RunBenchmark(SearchModule& search, const char* programName, int maxDepth) {
  search.SetProgress(nullptr);
  search.random.Seed(1);
  std::printf("%-9s %-14s %7s %5s %9s %9s %10s %12s\n", "engine", "position", "moves", "depth",
              "cpu s", "wall s", "positions", "positions/s");
  for (const BenchPosition& bench : kPositions) {
    const protocol::Position position = PositionFromRanks(bench.ranks, bench.castling);
    const int side = bench.whiteToMove ? 1 : -1;
    const int moves = CountAllowedMoves(position, side);
    for (int depth = 1; depth <= maxDepth; ++depth) {
      search.LoadPosition(position);
      search.board.SearchDepth = depth;
      search.board.MovesMade = 0;
      const auto start = std::chrono::steady_clock::now();
      const double startCpu = ProcessorSeconds();
      search.FindMove(bench.whiteToMove);
      const double seconds = ProcessorSeconds() - startCpu;
      const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      const double looked = static_cast<double>(search.board.MovesMade);
      std::printf("%-9s %-14s %3d/%-3d %5d %9.4f %9.4f %10.0f %12.0f\n", programName, bench.name, moves,
                  CountAllowedMoves(position, -side), depth, seconds, wall, looked,
                  seconds > 0 ? looked / seconds : 0.0);
      std::fflush(stdout);
    }
  }
  return 0;
}

}  // namespace zv::engines
