// The games offered for watching: their labels from the tags, the games of
// a file and of a folder, and a chosen game read whole or refused with a
// message naming the file, the game, the move number and the move.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "shell/game_choice.h"

namespace {

namespace fs = std::filesystem;

// A label keeps each player's name before the comma, takes a bracketed name from the event, and
// adds the year. A "?" event or date is dropped, but a "?" player stays; with no tags the label
// falls back to "Game" and the number passed in.
TEST(GameChoice, LabelsNameSurnamesEventAndYear) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> tags;
    const char* label;
  };
  const Case cases[] = {
      {{{"White", "Anderssen, Adolf"}, {"Black", "Kieseritzky, Lionel"},
        {"Event", "Casual game (the Immortal Game)"}, {"Date", "1851.06.21"}},
       "Anderssen - Kieseritzky, the Immortal Game, 1851"},
      {{{"White", "Steinitz, Wilhelm"}, {"Black", "von Bardeleben, Curt"}, {"Event", "Hastings"},
        {"Date", "1895.??.??"}},
       "Steinitz - von Bardeleben, Hastings, 1895"},
      {{{"White", "?"}, {"Black", "Tal"}, {"Event", "?"}, {"Date", "????.??.??"}}, "? - Tal"},
      {{{"Event", "Club final"}}, "Club final"},
      {{}, "Game 4"},
  };
  for (const Case& c : cases) {
    zv::GameTags tags;
    for (const auto& [name, value] : c.tags) tags.Set(name, value);
    EXPECT_EQ(GameChoiceLabel(tags, 4), c.label);
  }
}

class GameFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder per test, named by the run's random seed and the test's name, so tests and runs
    // do not share files; TearDown removes it.
    folder_ = fs::temp_directory_path() / ("zv-choice-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string Write(const std::string& name, const std::string& text) {
    const fs::path path = folder_ / name;
    // Binary mode, so the text's newlines are written as they stand.
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }
  fs::path folder_;
};

constexpr const char* kTwoGames =
    "[White \"Morphy, Paul\"]\n[Black \"Isouard\"]\n[Result \"1-0\"]\n\n"
    "1. e4 e5 2. Nf3 d6 1-0\n\n"
    "[White \"Fool\"]\n[Black \"Mate\"]\n[Result \"0-1\"]\n\n"
    "1. f3 e5 2. g4 Qh4# 0-1\n";

TEST_F(GameFiles, ListsTheGamesOfAFileAndOfAFolder) {
  const std::string file = Write("b.pgn", kTwoGames);
  Write("a.PGN", "[White \"Only\"]\n[Black \"One\"]\n\n1. d4 *\n");
  Write("notes.txt", "1. e4 *\n");
  std::string error;
  // Games are numbered from 1 in file order, and a read that succeeds leaves the error empty.
  const std::vector<GameChoiceEntry> games = GamesInFile(file, error);
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[1].Number, 2);
  EXPECT_EQ(games[1].Label, "Fool - Mate");
  EXPECT_EQ(error, "");

  // a.PGN sorts before b.pgn, so its one game comes first and b's two follow. notes.txt is
  // skipped, and a missing folder gives an empty list.
  const std::vector<GameChoiceEntry> all = GamesInFolder(folder_.string());
  ASSERT_EQ(all.size(), 3u) << "every PGN file, whatever the case of its extension, and nothing else";
  EXPECT_EQ(all[0].Label, "Only - One") << "files in name order";
  EXPECT_EQ(all[2].Label, "Fool - Mate");
  EXPECT_TRUE(GamesInFolder((folder_ / "none").string()).empty());

  // A missing or empty file gives no games and an error saying why.
  EXPECT_TRUE(GamesInFile((folder_ / "missing.pgn").string(), error).empty());
  EXPECT_NE(error.find("missing.pgn: cannot be read"), std::string::npos);
  EXPECT_TRUE(GamesInFile(Write("empty.pgn", "\n"), error).empty());
  EXPECT_NE(error.find("holds no game"), std::string::npos);
}

TEST_F(GameFiles, AChosenGameIsReadWholeOrRefusedWithItsFault) {
  const std::string file = Write("games.pgn", kTwoGames);
  // Game 2 is the four-ply mate, so the ply count, rule set, result reason and players all come
  // from the second game.
  LoadedGame loaded = LoadChosenGame(file, 2);
  ASSERT_TRUE(loaded.Game) << loaded.Error;
  EXPECT_EQ(loaded.Game->Plies(), 4);
  EXPECT_EQ(loaded.Game->Rules(), zv::RuleSet::Standard);
  EXPECT_EQ(loaded.Game->ReasonText(), "Black wins by checkmate");
  EXPECT_EQ(PlayersOf(loaded.Game->Tags()), "Fool - Mate");

  // A third game whose second White move, Ke3, is illegal: the king would go two squares from e1.
  const std::string bad = Write("bad.pgn", std::string(kTwoGames) +
                                               "\n[White \"A\"]\n[Black \"B\"]\n\n1. e4 e5 2. Ke3 Nc6 *\n");
  loaded = LoadChosenGame(bad, 3);
  EXPECT_FALSE(loaded.Game) << "nothing of a half-read game";
  for (const char* part : {"bad.pgn", "game 3", "move 2", "Ke3"})
    EXPECT_NE(loaded.Error.find(part), std::string::npos) << loaded.Error;
  EXPECT_TRUE(LoadChosenGame(bad, 1).Game) << "the good games of the file stay readable";
  // A number past the file's last game is refused with its own message.
  loaded = LoadChosenGame(bad, 9);
  EXPECT_FALSE(loaded.Game);
  EXPECT_NE(loaded.Error.find("no game 9"), std::string::npos);
}

}  // namespace
