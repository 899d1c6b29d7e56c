// PGN: reading what real files hold, the errors that stop a game, export in
// the standard form, and the round trip of random games.
#include <gtest/gtest.h>

#include <sstream>

#include "chess/fen.h"
#include "chess/pgn.h"
#include "tests/chess/random_games.h"

namespace zv {
namespace {

// Collects the SAN that the record produced for each move, in order, so tests compare the
// normalized form and not the file's text.
std::vector<std::string> Sans(const GameRecord& game) {
  std::vector<std::string> sans;
  for (const PlayedMove& played : game.Moves()) sans.push_back(played.san);
  return sans;
}

// The text holds what the import must skip or undo: escape lines, escaped quotes and backslashes
// in tag values, several tags on one line, brace and semicolon comments, nested variations, NAGs,
// "!?" suffixes, castling with zeros, and mixed line ends.
TEST(PgnRead, TakesTheWholeImportFormat) {
  const char* text =
      "\xEF\xBB\xBF% an escape line [Event \"not a tag\"]\r\n"
      "[Event \"Club \\\"Open\\\" \\\\ 2024\"]\r\n"
      "[Site \"Here\"] [White \"Ann\"]\r\n"
      "[Black \"Bob\"]\n"
      "[Result \"1/2-1/2\"]\n"
      "\n"
      "{A comment (with parentheses) before the moves} 1. e4 ; the rest of the line\n"
      "e5 2.Nf3 $1 Nc6!? (2... d6 3. d4 (3. Bc4 {nested} Be7) exd4) 3. Bb5 a6\n"
      "4.Ba4 Nf6 5. 0-0 Be7 6. Re1 b5 7. Bb3 O-O 8. c3 d5 9. exd5 Nxd5 10. Nxe5 Nxe5\n"
      "11. Rxe5 c6 12. d4 Bd6 13. Re1 Qh4 14. g3 Qh3 15. Be3 Bg4 16. Qd3 Rae8\n"
      "17. Nd2 Re6 18. Qf1 Qh5 19. Bxd5 cxd5 20. Qg2 Rfe8 21. Qxd5 Rxe3 22. Rxe3 Rxe3 $18\n"
      "1/2-1/2\n";
  // The second argument is the file name that error messages use.
  const PgnImport import = ReadPgn(text, "club.pgn");
  ASSERT_TRUE(import.errors.empty()) << import.errors[0].Message();
  ASSERT_EQ(import.games.size(), 1u);
  const PgnGame& game = import.games[0];
  EXPECT_EQ(game.record.Tags().Get("Event"), "Club \"Open\" \\ 2024");
  EXPECT_EQ(game.record.Tags().Get("White"), "Ann");
  EXPECT_EQ(game.record.Tags().Get("Site"), "Here");
  EXPECT_EQ(game.resultText, "1/2-1/2");
  EXPECT_EQ(game.record.ResultText(), "1/2-1/2");
  // 22 full moves make 44 plies; the moves inside variations are not counted.
  EXPECT_EQ(game.record.Plies(), 44);
  const std::vector<std::string> sans = Sans(game.record);
  EXPECT_EQ(sans[3], "Nc6");
  EXPECT_EQ(sans[8], "O-O");
  EXPECT_EQ(sans[13], "O-O");
  EXPECT_EQ(sans[43], "Rxe3");
  // writtenMoves keeps the file's text, with suffix and zeros, while the record stores the SAN, so
  // "0-0" becomes "O-O".
  EXPECT_EQ(game.writtenMoves[3], "Nc6!?");
  EXPECT_EQ(game.writtenMoves[8], "0-0");
}

// There are four ways a game ends: its result token, tags that follow its moves, or the end of the
// text. Without a result token, the Result tag gives the result, else "*".
TEST(PgnRead, ManyGamesAndTheirBoundaries) {
  const char* text =
      "[White \"A\"]\n[Black \"B\"]\n\n1. e4 e5 1-0\n\n"
      "1. d4 d5 *\n"                               // a game without tags
      "[White \"C\"]\n1. c4\n"                     // ends where the next tags begin
      "[White \"D\"]\n[Result \"0-1\"]\n1. f3 e5\n";  // ends with the file; Result from its tag
  const PgnImport import = ReadPgn(text, "many.pgn");
  ASSERT_TRUE(import.errors.empty());
  ASSERT_EQ(import.games.size(), 4u);
  EXPECT_EQ(import.games[0].resultText, "1-0");
  EXPECT_EQ(import.games[1].record.Plies(), 2);
  EXPECT_EQ(import.games[1].resultText, "*");
  EXPECT_EQ(import.games[2].record.Tags().Get("White"), "C");
  EXPECT_EQ(import.games[2].resultText, "*");
  EXPECT_EQ(import.games[3].resultText, "0-1");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(import.games[i].number, i + 1);

  // ListPgnGames only lists the games. A title is "White - Black", "?" for a missing side, or
  // "Game n" when both tags are missing.
  const std::vector<PgnGameEntry> list = ListPgnGames(text);
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].Title(), "A - B");
  EXPECT_EQ(list[1].Title(), "Game 2");
  EXPECT_EQ(list[3].Title(), "D - ?");
}

// The FEN tag sets the start, even without SetUp in the second game. A number written "12..."
// starts with Black, and "e.p." after a capture is accepted.
TEST(PgnRead, AGameFromAPositionAndBlackToMove) {
  const char* text =
      "[SetUp \"1\"]\n[FEN \"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 30\"]\n\n30. exd6 e.p. Kd7 31. Ke2 Kxd6 *\n"
      "[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 12\"]\n12... Kd7 13. e4 *\n";
  const PgnImport import = ReadPgn(text, "set-up.pgn");
  ASSERT_TRUE(import.errors.empty()) << import.errors[0].Message();
  ASSERT_EQ(import.games.size(), 2u);
  EXPECT_EQ(Sans(import.games[0].record), (std::vector<std::string>{"exd6", "Kd7", "Ke2", "Kxd6"}));
  // After Kd7 and e4, the FEN holds the e3 square for en passant, the halfmove clock 0 and move
  // 13.
  EXPECT_EQ(import.games[1].record.Fen(), "8/3k4/8/8/4P3/8/8/4K3 b - e3 0 13");
}

// Six games: 1 is good, 2 has the illegal Ke6, 3 has the unreadable Zz4, 4 has an empty-board FEN,
// 5 is good with an illegal move only in a variation, and 6 is good with captures written without
// "x". A failing game is left out of games, and reading goes on with the next one.
TEST(PgnRead, AnIllegalMoveStopsItsGameAndNamesIt) {
  const char* text =
      "[White \"Ann\"]\n[Black \"Bob\"]\n1. e4 e5 2. Nf3 Nc6 1-0\n\n"
      "[White \"Anderssen\"]\n[Black \"Dufresne\"]\n1. e4 e5 2. Nf3 Nc6 3. Bb5 Ke6 4. Bxc6 1-0\n\n"
      "1. d4 d5 2. Bf4 Bf5 3. e3 Zz4 *\n\n"
      "[FEN \"8/8/8/8/8/8/8/8 w - - 0 1\"]\n1. e4 *\n\n"
      "[White \"Cid\"]\n1. e4 (1. Ke2 $2) e5 2. Nf3 *\n\n"
      "[White \"Dee\"]\n1. e4 d5 2. ed5 Qd5 *\n";  // captures written without "x"
  const PgnImport import = ReadPgn(text, "mixed.pgn");
  ASSERT_EQ(import.games.size(), 3u);
  EXPECT_EQ(import.games[0].number, 1);
  EXPECT_EQ(import.games[1].number, 5);
  // Game 5 has 3 plies; its variation was skipped, so Ke2 raised no error.
  EXPECT_EQ(import.games[1].record.Plies(), 3);
  EXPECT_EQ(import.games[2].number, 6);
  ASSERT_EQ(import.errors.size(), 3u);
  const PgnError& illegal = import.errors[0];
  EXPECT_EQ(illegal.game, 2);
  EXPECT_EQ(illegal.players, "Anderssen - Dufresne");
  // Move 3 is the full-move number of Black's Ke6.
  EXPECT_EQ(illegal.moveNumber, 3);
  EXPECT_EQ(illegal.moveText, "Ke6");
  EXPECT_EQ(illegal.Message(), "mixed.pgn: game 2 (Anderssen - Dufresne), move 3: Ke6 is not a legal move");
  // A move that cannot be read gets its own message, unlike a legal-looking move that the rules
  // refuse.
  EXPECT_EQ(import.errors[1].Message(), "mixed.pgn: game 3, move 3: Zz4 cannot be read as a move");
  EXPECT_EQ(import.errors[2].game, 4);
  EXPECT_NE(import.errors[2].Message().find("mixed.pgn: game 4: the FEN tag"), std::string::npos);
}

TEST(PgnRead, MoveNumbersAsTheFileWritesThem) {
  // The file numbers from 20 although the game starts at move 1, and
  // leaves numbers out: the error names the move as the file would.
  const PgnImport import = ReadPgn("20. e4 e5 Nf3 Nc6 Bb5 a6 Bxc6 Ke7 Bxd7 Kxd7 Kxd7 *", "numbers.pgn");
  ASSERT_EQ(import.errors.size(), 1u);
  // Counting from 20: 20. e4 e5 21. Nf3 Nc6 22. Bb5 a6 23. Bxc6 Ke7 24. Bxd7 Kxd7, so White's
  // illegal Kxd7 is move 25.
  EXPECT_EQ(import.errors[0].moveNumber, 25);
  EXPECT_EQ(import.errors[0].moveText, "Kxd7");
}

TEST(PgnRead, EmptyAndCommentOnlyTextsHoldNoGame) {
  // Comments, escape lines and a lone variation are no game.
  for (const char* text : {"", "\n\n", "{just a comment}", "% escape\n", "( 1. e4 )"}) {
    const PgnImport import = ReadPgn(text, "empty.pgn");
    EXPECT_TRUE(import.games.empty()) << text;
    EXPECT_TRUE(import.errors.empty()) << text;
    EXPECT_TRUE(ListPgnGames(text).empty()) << text;
  }
}

TEST(PgnWrite, TheExportForm) {
  GameRecord game(RuleSet::Standard);
  game.Tags().Set("White", "Ann \"the Rook\"");
  game.Tags().Set("Annotator", "Zorvane");
  game.Tags().Set("Event", "Test");
  for (const char* san : {"f3", "e5", "g4", "Qh4#"}) ASSERT_TRUE(game.PlaySan(san));
  EXPECT_EQ(WritePgn(game),
            "[Event \"Test\"]\n[Site \"?\"]\n[Date \"????.??.??\"]\n[Round \"?\"]\n"
            "[White \"Ann \\\"the Rook\\\"\"]\n[Black \"?\"]\n[Result \"0-1\"]\n[Annotator \"Zorvane\"]\n\n"
            "1. f3 e5 2. g4 Qh4# 0-1\n\n");

  GameRecord fromPosition(RuleSet::Standard);
  ASSERT_TRUE(fromPosition.NewGameFromFen("4k3/8/8/8/8/8/4P3/4K3 b - - 0 12", RuleSet::Standard));
  ASSERT_TRUE(fromPosition.PlaySan("Kd7"));
  ASSERT_TRUE(fromPosition.PlaySan("e4"));
  const std::string text = WritePgn(fromPosition);
  // A FEN start adds SetUp and FEN after the roster, and the moves begin "12..." because Black is
  // to move.
  EXPECT_NE(text.find("[Result \"*\"]\n[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 12\"]\n\n12... Kd7 13. e4 *\n"),
            std::string::npos)
      << text;
}

// Of the 40 games, every third starts from the FEN of another random game, and games with g % 4 ==
// 1 get a recorded White win unless already over. Each export must fit in 79 characters per line,
// read back without error, and match in SAN, last FEN, start, result and tag.
TEST(PgnWrite, RandomGamesComeBackMoveForMove) {
  std::mt19937 random(99);
  for (int g = 0; g < 40; ++g) {
    GameRecord game = test::RandomGame(random, RuleSet::Standard, 20 + static_cast<int>(random() % 300));
    if (g % 3 == 0) {
      // From the middle of another game: a FEN start, maybe Black to move.
      GameRecord start = test::RandomGame(random, RuleSet::Standard, 1 + static_cast<int>(random() % 40));
      // A finished start position has no move left, so the game stays as first played.
      if (!start.IsOver()) {
        ASSERT_TRUE(game.NewGameFromFen(start.Fen(), RuleSet::Standard));
        test::PlayRandomMoves(game, random, 100);
      }
    }
    if (g % 4 == 1 && !game.IsOver()) game.RecordResult(Outcome::WhiteWins);
    game.Tags().Set("Round", std::to_string(g));
    const std::string text = WritePgn(game);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;

    const PgnImport import = ReadPgn(text, "round-trip.pgn");
    ASSERT_TRUE(import.errors.empty()) << import.errors[0].Message() << "\n" << text;
    ASSERT_EQ(import.games.size(), 1u);
    const GameRecord& back = import.games[0].record;
    EXPECT_EQ(Sans(back), Sans(game)) << text;
    EXPECT_EQ(back.Fen(), game.Fen());
    EXPECT_EQ(ToFen(back.StartPosition()), ToFen(game.StartPosition()));
    EXPECT_EQ(back.Result(), game.Result()) << text;
    EXPECT_EQ(back.Tags().Get("Round"), std::to_string(g));
    // Writing the read game again must give the same text.
    EXPECT_EQ(WritePgn(back), text);
  }
}

}  // namespace
}  // namespace zv
