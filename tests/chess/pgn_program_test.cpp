// The pgn program over small files: its lines per game and per ply, the
// errors of illegal moves, the two rule sets, --moves and --verify.
#include <gtest/gtest.h>

#include <string>

#include "tests/chess/program_run.h"

namespace zv {
namespace {

// Runs the pgn program built at ZV_PGN_PROGRAM, with the arguments passed through the shell.
test::ProgramRun Pgn(const std::string& arguments) { return test::RunProgram(ZV_PGN_PROGRAM, arguments); }
// The test files are found through ZV_SOURCE_DIR, so the tests do not depend on the folder they
// run in.
std::string Fixture(const std::string& name) { return std::string(ZV_SOURCE_DIR) + "/tests/chess/pgn_files/" + name; }

TEST(PgnProgram, PrintsEveryPlyAndReportsTheIllegalGame) {
  const test::ProgramRun run = Pgn(Fixture("games.pgn"));
  // Status 1 means at least one game failed, yet the good games are still printed. Each game gives
  // a header line with its plies and result, then one line per ply with the SAN and the FEN after
  // that move. Game 2 appears only in the errors, and game 3 keeps its number from the file.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output,
            "game 1: 7 plies, result 1-0\n"
            "e4 rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1\n"
            "e5 rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2\n"
            "Qh5 rnbqkbnr/pppp1ppp/8/4p2Q/4P3/8/PPPP1PPP/RNB1KBNR b KQkq - 1 2\n"
            "Nc6 r1bqkbnr/pppp1ppp/2n5/4p2Q/4P3/8/PPPP1PPP/RNB1KBNR w KQkq - 2 3\n"
            "Bc4 r1bqkbnr/pppp1ppp/2n5/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR b KQkq - 3 3\n"
            "Nf6 r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4\n"
            "Qxf7# r1bqkb1r/pppp1Qpp/2n2n2/4p3/2B1P3/8/PPPP1PPP/RNB1K1NR b KQkq - 0 4\n"
            "game 3: 2 plies, result *\n"
            "d4 rnbqkbnr/pppppppp/8/8/3P4/8/PPP1PPPP/RNBQKBNR b KQkq d3 0 1\n"
            "Nf6 rnbqkb1r/pppppppp/5n2/8/3P4/8/PPP1PPPP/RNBQKBNR w KQkq - 1 2\n");
  // The failing move goes to standard error as the file wrote it, with the game and the move
  // number.
  EXPECT_EQ(run.errors, "error: game 2, move 4: Bxg5\n");
}

// rules.pgn holds an underpromotion and a queen-side castling. Standard rules are the default, so
// an explicit --rules standard must print the same.
TEST(PgnProgram, TheOwnRulesRefuseWhatStandardChessAllows) {
  const test::ProgramRun standard = Pgn(Fixture("rules.pgn"));
  EXPECT_EQ(standard.status, 0);
  EXPECT_EQ(standard.output,
            "game 1: 1 plies, result *\ne8=N 4N3/8/8/8/k7/8/8/4K3 b - - 0 1\n"
            "game 2: 1 plies, result *\nO-O-O 1r2k3/8/8/8/8/8/8/2KR4 b - - 1 1\n");
  EXPECT_EQ(Pgn("--rules standard " + Fixture("rules.pgn")).output, standard.output);

  const test::ProgramRun own = Pgn("--rules own " + Fixture("rules.pgn"));
  EXPECT_EQ(own.status, 1);
  EXPECT_EQ(own.output, "");
  // Both games fail under the own rules, so nothing is printed. The error quotes the castling as
  // written with zeros, while the standard output shows the SAN form "O-O-O".
  EXPECT_EQ(own.errors, "error: game 1, move 1: e8=N\nerror: game 2, move 1: 0-0-0\n");
}

TEST(PgnProgram, MovesInCoordinateNotation) {
  // --moves plays the coordinate moves as one game and prints them in SAN, including the "#" of
  // mate.
  const test::ProgramRun fools = Pgn("--moves f2f3 e7e5 g2g4 d8h4");
  EXPECT_EQ(fools.status, 0);
  EXPECT_EQ(fools.output.substr(0, fools.output.find('\n')), "game 1: 4 plies, result 0-1");
  EXPECT_NE(fools.output.find("\nQh4# rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3\n"),
            std::string::npos);

  // These eight plies bring a White pawn to b7, so b7a8 captures on a8 and promotes. Under
  // standard rules the trailing letter picks the piece.
  const std::string toPromotion = "a2a4 b7b5 a4b5 a7a6 b5a6 c8b7 a6b7 b8c6 ";
  const test::ProgramRun queen = Pgn("--moves " + toPromotion + "b7a8q");
  EXPECT_NE(queen.output.find("\nbxa8=Q "), std::string::npos) << queen.output;
  const test::ProgramRun knight = Pgn("--moves " + toPromotion + "b7a8n");
  EXPECT_NE(knight.output.find("\nbxa8=N "), std::string::npos) << knight.output;
  const test::ProgramRun ownKnight = Pgn("--rules own --moves " + toPromotion + "b7a8n");
  EXPECT_EQ(ownKnight.status, 1);
  // The promotion is White's fifth move, so the error names move 5.
  EXPECT_EQ(ownKnight.errors, "error: game 1, move 5: b7a8n\n");

  const test::ProgramRun illegal = Pgn("--moves e2e4 e7e5 e1e3");
  EXPECT_EQ(illegal.status, 1);
  EXPECT_EQ(illegal.output, "");
  // e1e3 is White's second move. Because the only game failed, nothing is printed.
  EXPECT_EQ(illegal.errors, "error: game 1, move 2: e1e3\n");
  EXPECT_EQ(Pgn("--moves e2e4 xx").errors, "error: game 1, move 1: xx\n");
  // --moves with nothing after it gives an empty game of 0 plies with the result "*".
  EXPECT_EQ(Pgn("--moves").output, "game 1: 0 plies, result *\n");
}

TEST(PgnProgram, VerifiesTheShippedGames) {
  const test::ProgramRun famous = Pgn("--verify " + std::string(ZV_SOURCE_DIR) + "/data/games/famous.pgn");
  // --verify must accept every game of famous.pgn from the sources.
  EXPECT_EQ(famous.status, 0) << famous.errors;

  const test::ProgramRun broken = Pgn("--verify " + Fixture("false_mate.pgn"));
  EXPECT_EQ(broken.status, 1);
  // The first game writes "#" where the rules find no mate, and the second game has no result.
  // Both are reported and give status 1.
  EXPECT_NE(broken.errors.find("game 1: move \"Qh5#\" is written \"Qh5\" by the rules"), std::string::npos)
      << broken.errors;
  EXPECT_NE(broken.errors.find("game 2: no result recorded"), std::string::npos) << broken.errors;
}

TEST(PgnProgram, BadCallsStopWithStatusTwo) {
  // The cases are: no file, a flag without its value, an unknown rule set or flag, two files, a
  // missing file, and --verify with --moves.
  for (const char* arguments : {"", "--rules", "--rules fast x.pgn", "--bogus x.pgn", "a.pgn b.pgn",
                                "/nonexistent/games.pgn", "--verify --moves e2e4"}) {
    const test::ProgramRun run = Pgn(arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_FALSE(run.errors.empty()) << arguments;
  }
}

}  // namespace
}  // namespace zv
