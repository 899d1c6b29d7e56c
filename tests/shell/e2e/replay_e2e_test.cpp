// Watching famous games in the real game: chosen in the main menu's Watch a
// game, or named on the command line; the moves play with their scenes (a
// capture among the first ones), Space pauses, Left and Right step. A file
// that cannot be replayed stops the program with a message naming its
// fault. Screenshots are kept as test artefacts.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game_driver.h"

namespace {

TEST(Replay, TheImmortalGameFromTheMainMenuWithItsFirstCapture) {
  if (!GameDriver::ToolsPresent()) GTEST_SKIP() << "xdotool or ImageMagick is missing";
  GameDriver game(ZV_ARTEFACT_DIR, "replay-menu");
  ASSERT_TRUE(game.Start()) << "the introduction did not show";
  ASSERT_TRUE(game.PointerTo(0.95f, 0.95f));  // away from the buttons
  // Introduction: its second button is the main menu; there Watch a game is
  // the twelfth: six in the left column (no Continue without an earlier
  // game), then View, Options, Engine options, Quick help, Info, Watch.
  int from = game.LogSize();
  game.Key("Down Down Return");
  ASSERT_TRUE(game.WaitForMenu(from)) << "no main menu";
  from = game.LogSize();
  game.Key("Down Down Down Down Down Down Down Down Down Down Down Down Return");
  ASSERT_TRUE(game.WaitForMenu(from)) << "no watch menu";
  // The list comes first; one step on is the Immortal game (1851).
  game.Key("Down Right", 1.0);
  game.Screenshot("watch-menu");
  from = game.LogSize();
  game.Key("Return");
  ASSERT_GE(game.WaitForLog("Replay ", 20, from), 0);
  EXPECT_GE(game.WaitForLog("Anderssen - Kieseritzky", 1, from), 0);
  // 1. e4 e5 2. f4 exf4: the capture is the fourth move, by itself.
  for (const char* move : {"e4", "e5", "f4"})
    ASSERT_GE(game.WaitForLog(std::string("Replay move ") + move, 90, from), 0) << move;
  ASSERT_GE(game.WaitForLog("Replay move exf4", 90, from), 0);
  game.Sleep(1.0);
  game.Screenshot("capture-scene");
  // Pause as soon as the scene allows; the board then stays at a ply.
  from = game.LogSize();
  game.Key("space");
  ASSERT_GE(game.WaitForLog("Replay paused", 90, from), 0);
  game.Sleep(1.0);
  game.Screenshot("paused");
  const auto playedMoves = [&game] {
    int played = 0;
    for (const std::string& line : game.Log())
      if (line.rfind("Replay move ", 0) == 0) ++played;
    return played;
  };
  const int played = playedMoves();
  // Left takes the last move back at once; Right plays it again with its scene.
  from = game.LogSize();
  game.Key("Left");
  ASSERT_GE(game.WaitForLog("Replay back to ply " + std::to_string(played - 1), 30, from), 0);
  game.Sleep(1.0);
  game.Screenshot("stepped-back");
  game.Key("Right");
  ASSERT_GE(game.WaitForLog("Replay move ", 30, from), 0);
  game.Sleep(4.0);
  EXPECT_EQ(playedMoves(), played + 1) << "paused: nothing but the move stepped";
  // Escape: the main menu; its last button (Up from no focus) is Exit,
  // whose menu leaves the game by its first button.
  from = game.LogSize();
  game.Key("Escape");
  ASSERT_TRUE(game.WaitForMenu(from, 90)) << "no main menu from the replay";
  game.Screenshot("main-menu-from-replay");
  from = game.LogSize();
  game.Key("Up Return");
  ASSERT_TRUE(game.WaitForMenu(from, 30)) << "no exit menu";
  game.Sleep(1.0);
  game.Screenshot("exit-menu");
  game.Key("Down Return", 0.2);
  EXPECT_EQ(game.WaitForExit(), 0);
  for (const std::string& line : game.Log())
    EXPECT_EQ(line.find("StartMoveSearch"), std::string::npos) << "an engine moved in a replay";
}

TEST(Replay, AFileOfSeveralGamesNamedOnTheCommandLineOffersItsList) {
  if (!GameDriver::ToolsPresent()) GTEST_SKIP() << "xdotool or ImageMagick is missing";
  GameDriver game(ZV_ARTEFACT_DIR, "replay-command-line");
  game.AddArguments({"--replay", game.Folder() + "/games/famous.pgn"});
  ASSERT_TRUE(game.Start()) << "the list of the file's games did not show";
  game.Screenshot("list");
  const int from = game.LogSize();
  game.Key("Return");  // the first game: Legall's mate, a capture on move 5
  ASSERT_GE(game.WaitForLog("Replay move Nxe5", 120, from), 0);
  game.Sleep(1.0);
  game.Screenshot("capture-scene");
}

// Run without a window: the file is checked before any window opens.
TEST(Replay, AnUnreadableGameStopsTheCommandLineWithItsFault) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zv-replay-bad";
  std::filesystem::create_directories(folder);
  const std::string pgn = (folder / "bad.pgn").string(), err = (folder / "err.txt").string();
  std::ofstream(pgn) << "[White \"A\"]\n[Black \"B\"]\n\n1. e4 e5 2. Ke3 *\n";
  struct Case {
    std::string arguments;
    int status;
    const char* says;
  };
  const Case cases[] = {{"--replay " + pgn, 1, "game 1 (A - B), move 2: Ke3"},
                        {"--replay " + pgn + " --game 2", 1, "no game 2"},
                        {"--replay " + (folder / "none.pgn").string(), 1, "none.pgn: cannot be read"},
                        {"--game 1", 2, "--game needs --replay"},
                        {"--replay " + pgn + " --game x", 2, "bad value for --game"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const int status = std::system((std::string(ZV_GAME_DIR) + "/zorvane " + c.arguments + " 2> " + err).c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), c.status);
    std::ostringstream text;
    text << std::ifstream(err).rdbuf();
    EXPECT_NE(text.str().find(c.says), std::string::npos) << text.str();
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
