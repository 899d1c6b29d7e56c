#include <gtest/gtest.h>

#include <string>

#include "board_player.h"

namespace {

// Plays a game by keys, mouse and engines.
class GamePlay : public ::testing::Test {
 protected:
  GamePlay() : game(ZV_ARTEFACT_DIR, "game"), player(game) {}

  // Tab: the engine of the side to move plays; waits for its move.
  void EngineMove(const std::string& side) {
    int from = game.LogSize();
    game.Key("Tab", 0.2);
    ASSERT_GE(game.WaitForLog("Engine.FoundMove " + side, 120, from), 0);
    ASSERT_GE(game.WaitForLogStart("Move ", 60, from), 0);
    game.Sleep(1);
    game.Key("space", 0.3);  // the engine's move leaves the cursor on: off again
  }

  GameDriver game;
  BoardPlayer player;
};

TEST_F(GamePlay, KeysMouseEnginesMateAndANewGame) {
  if (!HaveTools()) GTEST_SKIP() << "xdotool or ImageMagick is missing";
  ASSERT_TRUE(game.Start());
  game.Key("Return");  // play
  // Both sides by hand: Black, the computer's by default, goes to the
  // player in the options.
  game.Key("Escape");                                     // the exit menu
  player.ClickMenu(1.2f, 1, .15f, .5f, .7f, .14f);        // main menu
  player.ClickMenu(2, 2, .52f, .30f, .4f, .075f);           // options
  Point human = FullScreen(.36f, .54f, .12f, .11f, .95f, .25f);
  ASSERT_TRUE(game.ClickAt(human.x, human.y, 1.0));       // Black: Human
  EXPECT_GE(game.WaitForLog("SetSetting blackplayer=0", 5), 0);
  player.ClickMenu(2, 2, .3f, .88f, .4f, .075f);          // back to the main menu
  // Park the pointer beyond the board so the cursor starts on a1; Enter
  // leaves the main menu for the game.
  ASSERT_TRUE(game.PointerTo(0, 0.97f));
  game.Key("Return");
  game.Key("w");       // White's view
  game.Key("space");   // the board cursor
  game.Screenshot("start");

  player.KeyMove(4, 1, 4, 3);
  player.KeyMove(4, 6, 4, 4);
  player.KeyMove(6, 0, 5, 2);
  player.KeyMove(1, 7, 2, 5);
  player.KeyMove(5, 0, 2, 3);
  player.KeyMove(6, 7, 5, 5);
  player.KeyMove(4, 0, 6, 0, "castling");
  game.Sleep(4);
  game.Screenshot("castled");

  // By mouse: a capture, then an en passant.
  player.MouseMove(5, 5, 4, 3, true, "capture");  // ...Nxe4
  player.MouseMove(1, 1, 1, 3, false);            // b4
  player.MouseMove(7, 6, 7, 5, false);            // ...h6
  player.MouseMove(1, 3, 1, 4, false);            // b5
  player.MouseMove(0, 6, 0, 4, false);            // ...a5
  player.MouseMove(1, 4, 0, 5, false, "en-passant");  // bxa6 e.p.
  game.Sleep(4);
  game.Screenshot("after-en-passant");

  // Engines: Black with Standard; then Black with Ostrel and White with
  // Kelvar, chosen in the options.
  game.Key("Escape", 0.2);  // the cursor off
  EngineMove("-1");
  game.Key("Escape");  // the exit menu
  player.ClickMenu(1.2f, 1, .15f, .5f, .7f, .14f);          // main menu
  player.ClickMenu(2, 2, .52f, .30f, .4f, .075f);             // options
  float px = 0, py = 0;
  GameDriver::WidgetPoint(2, 2, .49f, .54f, .15f, .11f, .95f, .25f, px, py);
  ASSERT_TRUE(game.ClickAt(px, py, 1.5));            // Black: Ostrel
  GameDriver::WidgetPoint(2, 2, .49f, .375f, .15f, .11f, .5f, .06f, px, py);
  ASSERT_TRUE(game.ClickAt(px, py, 1.5));            // White: the bottom line, Kelvar
  game.Screenshot("engines-chosen");
  player.ClickMenu(2, 2, .3f, .88f, .4f, .075f);            // back
  game.Key("Escape");                                // to the game
  game.Key("w");
  int chosen = game.LogSize();
  EngineMove("1");
  EngineMove("-1");
  std::vector<std::string> log = game.Log();
  EXPECT_GE(game.WaitForLog("SetSetting blackengineindex=1", 1), 0);
  EXPECT_GE(game.WaitForLog("SetSetting whiteengineindex=2", 1), 0);
  EXPECT_GE(game.WaitForLog("Engine.FoundMove 1", 1, chosen), 0);

  // A new game from the main menu, then the fool's mate.
  game.Key("Escape");
  player.ClickMenu(1.2f, 1, .15f, .5f, .7f, .14f);  // main menu
  player.ClickMenu(2, 2, .08f, .21f, .4f, .075f);     // new game
  game.Key("w");
  ASSERT_TRUE(game.PointWithMenu(0, 0.97f, true));
  game.Key("space");
  player.cursorX = player.cursorY = 0;
  player.KeyMove(5, 1, 5, 2);
  player.KeyMove(4, 6, 4, 4);
  player.KeyMove(6, 1, 6, 3);
  game.Sleep(3);
  // Black's queen selected: the squares it may go to are marked, and so are
  // the last move's two squares (g2-g4).
  player.CursorTo(3, 7);
  game.Key("Return", 1.0);
  game.Screenshot("queen-targets-and-last-move");
  int mateFrom = game.LogSize();
  player.CursorTo(7, 3);
  game.Key("Return", 0.1);
  ASSERT_GE(game.WaitForLogStart("Move d8h4", 60, mateFrom), 0);
  ASSERT_TRUE(game.WaitForMenu(mateFrom)) << "no mate menu";
  game.Sleep(0.5);
  game.Screenshot("mate-menu");
  EXPECT_GE(game.WaitForLog("Game over: Black wins by checkmate", 1, mateFrom), 0);
  // The mate menu's pointer line shows it is up; "New game" there.
  player.ClickMenu(1.3f, 1.1f, .15f, .46f, .7f, .12f);
  game.Key("w");
  ASSERT_TRUE(game.PointWithMenu(0, 0.97f, true));
  game.Key("space");
  player.cursorX = player.cursorY = 0;
  player.KeyMove(4, 1, 4, 3);  // the new game is playable
  game.Sleep(3);
  game.Screenshot("new-game");
  EXPECT_GE(game.WaitForLog("Move d8h4", 1, mateFrom), 0);

  // Leave.
  game.Key("Escape", 0.2);
  game.Key("Escape");
  player.ClickMenu(1.2f, 1, .15f, .32f, .7f, .14f);
  EXPECT_EQ(game.WaitForExit(), 0);
  log = game.Log();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "Ende");
  EXPECT_EQ(game.EnginesRunning(), 0);
  int moves = 0;
  for (const std::string& line : log)
    if (line.rfind("Move ", 0) == 0) ++moves;
  EXPECT_EQ(moves, 7 + 6 + 3 + 4 + 1);
}

}  // namespace
