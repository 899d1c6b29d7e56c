// Move counts from the start position and the perft program's answers.
#include <gtest/gtest.h>

#include <string>

#include "tests/chess/program_run.h"
#include "tools/perft/perft.h"

namespace zv {
namespace {

// Depth 0 counts the position itself, so the table starts at 1. Each later entry is the number of
// move sequences of that many plies; for example, 20 first moves each answered by 20 replies gives
// 400 at depth 2.
TEST(Perft, MoveCountsFromTheStartPosition) {
  const uint64_t expected[] = {1, 20, 400, 8902, 197281};
  const PerftPosition start = StartPosition();
  for (int depth = 0; depth <= 4; ++depth) EXPECT_EQ(CountMoveSequences(start, depth), expected[depth]) << depth;
}

TEST(Perft, CoordinateNotation) {
  // Files and ranks count from zero, so "e2e4" is file 4, rank 1 to file 4, rank 3. The "q" of
  // "e7e8q" leaves the four coordinates unchanged, while "e7e8n" is refused along with short,
  // off-board and overlong texts.
  EXPECT_EQ(ParseMoveText("e2e4"), (CoordinateMove{4, 1, 4, 3}));
  EXPECT_EQ(ParseMoveText("e7e8q"), (CoordinateMove{4, 6, 4, 7}));
  for (const char* bad : {"", "e2", "e2e9", "i2e4", "e7e8n", "e2e4qq"}) EXPECT_FALSE(ParseMoveText(bad)) << bad;
  PerftPosition position = StartPosition();
  // The way back: file 6, rank 0 reads "g1", and file 5, rank 2 reads "f3".
  EXPECT_EQ(MoveText(position, {6, 0, 5, 2}), "g1f3");
}

// The arguments pass through the shell, so a quoted FEN stays one argument.
test::ProgramRun RunPerft(const std::string& arguments) { return test::RunProgram(ZV_PERFT_PROGRAM, arguments); }

TEST(PerftProgram, ListsAllowedMovesAndTheEndFlags) {
  // With no --depth, the program lists the moves allowed after the given moves and then the end
  // flags. Here it is mate, so only the flags appear.
  const test::ProgramRun fools = RunPerft("f2f3 e7e5 g2g4 d8h4");
  EXPECT_EQ(fools.status, 0);
  EXPECT_EQ(fools.output, "mate=1 stalemate=0 remis=0\n");

  const test::ProgramRun start = RunPerft("");
  EXPECT_EQ(start.status, 0);
  EXPECT_EQ(start.output.substr(0, 15), "a2a3\na2a4\nb1a3\n");
  EXPECT_NE(start.output.find("\nh2h4\nmate=0 stalemate=0 remis=0\n"), std::string::npos);

  // With --depth, the first line is the count of sequences of that many plies after the given
  // moves.
  const test::ProgramRun counted = RunPerft("--depth 2 e2e4");
  EXPECT_EQ(counted.status, 0);
  EXPECT_EQ(counted.output.substr(0, 4), "600\n");
}

TEST(PerftProgram, CountsWithThePositionModel) {
  const test::ProgramRun counted = RunPerft("--rules standard --fen \"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1\" --depth 3");
  EXPECT_EQ(counted.status, 0);
  EXPECT_EQ(counted.output.substr(0, 5), "2812\n");
  // With --rules, the end of the game is printed as a sentence instead of the flags.
  const test::ProgramRun mate = RunPerft("--rules own f2f3 e7e5 g2g4 d8h4");
  EXPECT_EQ(mate.output, "Black wins by checkmate\n");
}

TEST(PerftProgram, RefusedMovesStopWithStatusTwo) {
  // The cases cover an illegal or out-of-turn move, a repeated move, castling with pieces between,
  // unreadable text, a flag without its value, and an unknown rule set or FEN.
  for (const char* moves : {"e2e5", "e7e5", "e2e4 e2e4", "e1g1", "x", "--depth", "--rules fast", "--fen x",
                            "--rules standard e2e5"}) {
    const test::ProgramRun run = RunPerft(moves);
    EXPECT_EQ(run.status, 2) << moves;
    EXPECT_NE(run.errors.find("perft: "), std::string::npos) << moves;
  }
}

}  // namespace
}  // namespace zv
