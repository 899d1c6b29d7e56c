// The player's game files without a window: the game in progress kept and
// offered again only while unfinished, saved games listed newest first, a
// game read back under its own rules, and a file that stops at a bad move
// gives nothing of its game and an error that names the move.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "chess/pgn.h"
#include "shell/game_files.h"

namespace {

namespace fs = std::filesystem;

class GameFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the trailing six X in place, so the template must end in them and the
    // buffer must be writable; the folder it made becomes the fixture's root.
    std::string base = (fs::temp_directory_path() / "zv-files-XXXXXX").string();
    folder_ = mkdtemp(base.data());
  }
  // Removes the folder together with every file a test wrote into it, so each test starts from an
  // empty folder.
  void TearDown() override { fs::remove_all(folder_); }

  // Plays the SAN moves from the start position under the given rules; a refused move fails the
  // test and names that move, but the record is still returned.
  static zv::GameRecord Game(std::initializer_list<const char*> sans, zv::RuleSet rules = zv::RuleSet::Own) {
    zv::GameRecord game(rules);
    for (const char* san : sans) EXPECT_TRUE(game.PlaySan(san)) << san;
    return game;
  }
  static void Write(const std::string& path, const std::string& text) {
    // Creates missing parent folders first, so a test can place a file in the saved-games folder
    // before any save has made it.
    fs::create_directories(fs::path(path).parent_path());
    // Binary mode writes the text byte for byte, without newline translation.
    std::ofstream(path, std::ios::binary) << text;
  }

  fs::path folder_;
};

TEST_F(GameFilesTest, OnlyAnUnfinishedGameIsOfferedToContinue) {
  const GameFiles files((folder_ / "zorvane").string());
  EXPECT_FALSE(files.ContinuableGame()) << "no file yet";
  struct Case {
    const char* name;
    zv::GameRecord game;
    bool offered;
  };
  // All cases share one GameFiles and each KeepCurrent overwrites the last; only the three-move
  // case is offered, which is why the last move checked below is Nf3.
  const Case cases[] = {
      {"no move", Game({}), false},
      {"three moves", Game({"e4", "e5", "Nf3"}), true},
      {"mate", Game({"f3", "e5", "g4", "Qh4#"}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(files.KeepCurrent(c.game), "");
    const std::optional<zv::GameRecord> kept = files.ContinuableGame();
    ASSERT_EQ(kept.has_value(), c.offered);
    if (kept) {
      EXPECT_EQ(kept->Fen(), c.game.Fen());
      EXPECT_EQ(kept->Moves().back().san, "Nf3");
      EXPECT_EQ(kept->Rules(), zv::RuleSet::Own);
    }
  }
  // Keeping the game must leave no ".tmp" file beside the current one.
  EXPECT_FALSE(fs::exists(files.CurrentPath() + ".tmp")) << "the temporary file is renamed";
  // The king cannot reach e3 from e1 on move 2, so the file gives no game at all.
  Write(files.CurrentPath(), "[Event \"x\"]\n\n1. e4 e5 2. Ke3 *\n");
  EXPECT_FALSE(files.ContinuableGame()) << "a file that stops at a bad move";
  // An empty base path offers nothing, and keeping a game there returns a non-empty error.
  EXPECT_FALSE(GameFiles("").ContinuableGame());
  EXPECT_NE(GameFiles("").KeepCurrent(Game({"e4"})), "");
}

TEST_F(GameFilesTest, AGameOfTheOwnRulesReadsBackUnderThem) {
  // The start position for the third time: a draw in standard chess, a
  // game that goes on under the own rules.
  const zv::GameRecord game = Game({"Nf3", "Nf6", "Ng1", "Ng8", "Nf3", "Nf6", "Ng1", "Ng8"});
  ASSERT_FALSE(game.IsOver());
  const std::string text = GameFiles::PgnOf(game, 0);
  // The seven standard tags must all be present, plus a Rules tag marking the own rules.
  for (const char* tag : {"[Event ", "[Site ", "[Date ", "[Round ", "[White ", "[Black ", "[Result ", "[Rules \"own\"]"})
    EXPECT_NE(text.find(tag), std::string::npos) << tag;
  Write((folder_ / "own.pgn").string(), text);
  const GameFileRead loaded = GameFiles::Load((folder_ / "own.pgn").string());
  ASSERT_TRUE(loaded.Game) << loaded.Error;
  EXPECT_EQ(loaded.Game->Rules(), zv::RuleSet::Own);
  EXPECT_FALSE(loaded.Game->IsOver());
  EXPECT_EQ(loaded.Game->Fen(), game.Fen());
  const GameFiles files((folder_ / "zorvane").string());
  ASSERT_EQ(files.KeepCurrent(game), "");
  EXPECT_TRUE(files.ContinuableGame());
}

TEST_F(GameFilesTest, SavedGamesAreListedNewestFirstAndABadOneNamesItsMove) {
  const GameFiles files((folder_ / "zorvane").string());
  std::string error;
  const std::time_t day = 1'800'000'000;
  const std::string older = files.Save(Game({"e4", "e5"}), day, error);
  ASSERT_EQ(error, "");
  const std::string newer = files.Save(Game({"d4"}), day + 3600, error);
  // Two saves with the same time stamp must still give different paths, so neither overwrites the
  // other.
  const std::string same = files.Save(Game({"c4"}), day + 3600, error);
  ASSERT_NE(newer, same) << "two saves within a second keep both";
  EXPECT_NE(fs::path(older).filename().string().find("_"), std::string::npos);
  // A year-0000 name sorts before every real save, so this file is listed last; its fourth move,
  // Qxh8, is illegal.
  Write(files.SavedFolder() + "/0000-01-01_00-00-00.pgn",
        "[White \"Anderssen\"]\n[Black \"Kieseritzky\"]\n\n1. e4 e5 2. Nf3 Nf6 3. Nxe5 Ke7 4. Qxh8 *\n");

  const std::vector<SavedGameEntry> list = files.SavedGames();
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].Path, same);
  EXPECT_EQ(list[1].Path, newer);
  EXPECT_EQ(list[2].Path, older);
  // "e4 e5" is two plies but one full move, so the title reads "1 move".
  EXPECT_NE(list[2].Title.find("1 move, unfinished"), std::string::npos) << list[2].Title;
  EXPECT_NE(list[3].Title.find("cannot be read"), std::string::npos) << list[3].Title;

  const GameFileRead bad = GameFiles::Load(list[3].Path);
  EXPECT_FALSE(bad.Game) << "nothing of a half-read game";
  // The error gives the file name, the game number, the players, the full move number and the
  // refused SAN.
  EXPECT_EQ(bad.Error,
            "0000-01-01_00-00-00.pgn: game 1 (Anderssen - Kieseritzky), move 4: Qxh8 is not a legal move");
  const GameFileRead good = GameFiles::Load(list[2].Path);
  ASSERT_TRUE(good.Game) << good.Error;
  EXPECT_EQ(good.Game->Plies(), 2);
  // A missing file gives only its name and "cannot be read".
  EXPECT_EQ(GameFiles::Load((folder_ / "none.pgn").string()).Error, "none.pgn: cannot be read");
}

}  // namespace
