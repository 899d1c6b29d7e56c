// Move counts from the start position and the perft program's answers.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "tools/perft/perft.h"

namespace zv {
namespace {

TEST(Perft, MoveCountsFromTheStartPosition) {
  const uint64_t expected[] = {1, 20, 400, 8902, 197281};
  const PerftPosition start = StartPosition();
  for (int depth = 0; depth <= 4; ++depth) EXPECT_EQ(CountMoveSequences(start, depth), expected[depth]) << depth;
}

TEST(Perft, CoordinateNotation) {
  EXPECT_EQ(ParseMoveText("e2e4"), (CoordinateMove{4, 1, 4, 3}));
  EXPECT_EQ(ParseMoveText("e7e8q"), (CoordinateMove{4, 6, 4, 7}));
  for (const char* bad : {"", "e2", "e2e9", "i2e4", "e7e8n", "e2e4qq"}) EXPECT_FALSE(ParseMoveText(bad)) << bad;
  PerftPosition position = StartPosition();
  EXPECT_EQ(MoveText(position, {6, 0, 5, 2}), "g1f3");
}

struct ProgramRun {
  int status;
  std::string output;
};

ProgramRun RunPerft(const std::string& arguments) {
  const std::string command = std::string(ZV_PERFT_PROGRAM) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ProgramRun run{-1, ""};
  if (!pipe) return run;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(PerftProgram, ListsAllowedMovesAndTheEndFlags) {
  const ProgramRun fools = RunPerft("f2f3 e7e5 g2g4 d8h4");
  EXPECT_EQ(fools.status, 0);
  EXPECT_EQ(fools.output, "mate=1 stalemate=0 remis=0\n");

  const ProgramRun start = RunPerft("");
  EXPECT_EQ(start.status, 0);
  EXPECT_EQ(start.output.substr(0, 15), "a2a3\na2a4\nb1a3\n");
  EXPECT_NE(start.output.find("\nh2h4\nmate=0 stalemate=0 remis=0\n"), std::string::npos);

  const ProgramRun counted = RunPerft("--depth 2 e2e4");
  EXPECT_EQ(counted.status, 0);
  EXPECT_EQ(counted.output.substr(0, 4), "600\n");
}

TEST(PerftProgram, RefusedMovesStopWithStatusTwo) {
  for (const char* moves : {"e2e5", "e7e5", "e2e4 e2e4", "e1g1", "x", "--depth"}) {
    const ProgramRun run = RunPerft(moves);
    EXPECT_EQ(run.status, 2) << moves;
    EXPECT_NE(run.output.find("perft: "), std::string::npos) << moves;
  }
}

}  // namespace
}  // namespace zv
