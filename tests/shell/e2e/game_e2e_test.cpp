#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "game_driver.h"
#include "shell/camera.h"

namespace {

bool HaveTools() {
  return std::system("command -v xdotool > /dev/null && command -v import > /dev/null") == 0;
}

std::string Square(int x, int y) { return {static_cast<char>('a' + x), static_cast<char>('1' + y)}; }

// Plays a game by keys, mouse and engines, following the board cursor: the
// arrow keys move it with wrap-around, a click puts it on the clicked square.
class GamePlay : public ::testing::Test {
 protected:
  GamePlay() : game(ZV_ARTEFACT_DIR, "game") { view.SetViewWhite(); }

  // Where the point (x, height, z) lies on the screen in White's view.
  void ScreenPointOf(float x, float height, float z, float& px, float& py) const {
    ViewVector d = view.ViewDirection();
    float dl = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    ViewVector dd{d.x * 2.4f / dl, d.y * 2.4f / dl, d.z * 2.4f / dl};
    // right = up x D, normalised; up' = D x right, normalised
    ViewVector r{d.z, 0, -d.x};
    float rl = std::sqrt(r.x * r.x + r.z * r.z);
    r = {r.x / rl, 0, r.z / rl};
    ViewVector u{d.y * r.z - d.z * r.y, d.z * r.x - d.x * r.z, d.x * r.y - d.y * r.x};
    float ul = std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z);
    u = {u.x / ul, u.y / ul, u.z / ul};
    ViewVector w{x - view.ViewX, height - view.ViewY, z - view.ViewZ};
    float t = (w.x * dd.x + w.y * dd.y + w.z * dd.z) / (2.4f * 2.4f);
    // The game's window is 1280x720: a screen unit across is 16/9 as long.
    px = (w.x * r.x + w.y * r.y + w.z * r.z) / t / (1280.0f / 720.0f);
    py = (w.x * u.x + w.y * u.y + w.z * u.z) / t;
  }

  void CursorTo(int x, int y) {
    std::string keys;
    for (int i = 0; i < (x - cursorX + 8) % 8; ++i) keys += " Right";
    for (int i = 0; i < (y - cursorY + 8) % 8; ++i) keys += " Up";
    if (!keys.empty()) game.Key(keys, 0.1);
    cursorX = x;
    cursorY = y;
  }

  // A move by arrow keys and Enter; waits until the game has played it.
  void KeyMove(int fx, int fy, int tx, int ty, const std::string& shot = "") {
    int from = game.LogSize();
    CursorTo(fx, fy);
    game.Key("Return", 0.1);
    CursorTo(tx, ty);
    game.Key("Return", 0.1);
    std::string move = "Move " + Square(fx, fy) + Square(tx, ty);
    ASSERT_GE(game.WaitForLogStart(move, 60, from), 0) << move;
    if (!shot.empty()) {
      game.Sleep(1.5);  // into the scene
      game.Screenshot(shot);
    }
  }

  // A click on a square as a player makes it: on the figure standing there,
  // or on the floor of an empty square towards its far edge, where no
  // figure in front hides it. The pointer is put there in a menu first, then
  // the click in the free view turns the cursor on and enters the square.
  void ClickSquare(int x, int y, bool occupied) {
    float px = 0, py = 0;
    if (occupied)
      ScreenPointOf(x + 0.5f, 0.5f, y + 0.5f, px, py);
    else
      ScreenPointOf(x + 0.5f, 0, y + 0.8f, px, py);
    ASSERT_TRUE(game.PointWithMenu(px, py, true)) << Square(x, y);
    game.Click(0.8);
    cursorX = x;
    cursorY = y;
  }

  void MouseMove(int fx, int fy, int tx, int ty, bool capture, const std::string& shot = "") {
    int from = game.LogSize();
    ClickSquare(fx, fy, true);
    ClickSquare(tx, ty, capture);
    std::string move = "Move " + Square(fx, fy) + Square(tx, ty);
    ASSERT_GE(game.WaitForLogStart(move, 60, from), 0) << move;
    if (!shot.empty()) game.Screenshot(shot);
  }

  // Tab: the engine of the side to move plays; waits for its move.
  void EngineMove(const std::string& side) {
    int from = game.LogSize();
    game.Key("Tab", 0.2);
    ASSERT_GE(game.WaitForLog("Engine.FoundMove " + side, 120, from), 0);
    ASSERT_GE(game.WaitForLogStart("Move ", 60, from), 0);
    game.Sleep(1);
    game.Key("space", 0.3);  // the engine's move leaves the cursor on: off again
  }

  void ClickMenu(float w, float h, float x, float y, float bw, float bh) {
    float px = 0, py = 0;
    GameDriver::WidgetPoint(w, h, x, y, bw, bh, .5f, .5f, px, py);
    ASSERT_TRUE(game.ClickAt(px, py, 1.0));
  }

  GameDriver game;
  Camera view;
  int cursorX = 0, cursorY = 0;
};

TEST_F(GamePlay, KeysMouseEnginesMateAndANewGame) {
  if (!HaveTools()) GTEST_SKIP() << "xdotool or ImageMagick is missing";
  ASSERT_TRUE(game.Start());
  // Park the pointer beyond the board so the cursor starts on a1.
  ASSERT_TRUE(game.PointerTo(0, 0.97f));
  game.Key("Return");  // play
  game.Key("w");       // White's view
  game.Key("space");   // the board cursor
  game.Screenshot("start");

  KeyMove(4, 1, 4, 3);
  KeyMove(4, 6, 4, 4);
  KeyMove(6, 0, 5, 2);
  KeyMove(1, 7, 2, 5);
  KeyMove(5, 0, 2, 3);
  KeyMove(6, 7, 5, 5);
  KeyMove(4, 0, 6, 0, "castling");
  game.Sleep(4);
  game.Screenshot("castled");

  // By mouse: a capture, then an en passant.
  MouseMove(5, 5, 4, 3, true, "capture");  // ...Nxe4
  MouseMove(1, 1, 1, 3, false);            // b4
  MouseMove(7, 6, 7, 5, false);            // ...h6
  MouseMove(1, 3, 1, 4, false);            // b5
  MouseMove(0, 6, 0, 4, false);            // ...a5
  MouseMove(1, 4, 0, 5, false, "en-passant");  // bxa6 e.p.
  game.Sleep(4);
  game.Screenshot("after-en-passant");

  // Engines: Black with Standard; then Black with Ostrel and White with
  // Kelvar, chosen in the options.
  game.Key("Escape", 0.2);  // the cursor off
  EngineMove("-1");
  game.Key("Escape");  // the exit menu
  ClickMenu(1.2f, 1, .15f, .5f, .7f, .14f);          // main menu
  ClickMenu(2, 2, .3f, .36f, .4f, .07f);             // options
  float px = 0, py = 0;
  GameDriver::WidgetPoint(2, 2, .36f, .54f, .28f, .11f, .95f, .25f, px, py);
  ASSERT_TRUE(game.ClickAt(px, py, 1.5));            // Black: Ostrel
  GameDriver::WidgetPoint(2, 2, .36f, .375f, .28f, .11f, .5f, .06f, px, py);
  ASSERT_TRUE(game.ClickAt(px, py, 1.5));            // White: the bottom line, Kelvar
  game.Screenshot("engines-chosen");
  ClickMenu(2, 2, .3f, .88f, .4f, .075f);            // back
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
  ClickMenu(1.2f, 1, .15f, .5f, .7f, .14f);  // main menu
  ClickMenu(2, 2, .3f, .20f, .4f, .07f);     // new game
  game.Key("w");
  ASSERT_TRUE(game.PointWithMenu(0, 0.97f, true));
  game.Key("space");
  cursorX = cursorY = 0;
  KeyMove(5, 1, 5, 2);
  KeyMove(4, 6, 4, 4);
  KeyMove(6, 1, 6, 3);
  game.Sleep(3);
  // Black's queen selected: the squares it may go to are marked, and so are
  // the last move's two squares (g2-g4).
  CursorTo(3, 7);
  game.Key("Return", 1.0);
  game.Screenshot("queen-targets-and-last-move");
  int mateFrom = game.LogSize();
  CursorTo(7, 3);
  game.Key("Return", 0.1);
  ASSERT_GE(game.WaitForLogStart("Move d8h4", 60, mateFrom), 0);
  ASSERT_TRUE(game.WaitForMenu(mateFrom)) << "no mate menu";
  game.Sleep(0.5);
  game.Screenshot("mate-menu");
  EXPECT_GE(game.WaitForLog("Game over: Black wins by checkmate", 1, mateFrom), 0);
  // The mate menu's pointer line shows it is up; "New game" there.
  ClickMenu(1.3f, 1.1f, .15f, .46f, .7f, .12f);
  game.Key("w");
  ASSERT_TRUE(game.PointWithMenu(0, 0.97f, true));
  game.Key("space");
  cursorX = cursorY = 0;
  KeyMove(4, 1, 4, 3);  // the new game is playable
  game.Sleep(3);
  game.Screenshot("new-game");
  EXPECT_GE(game.WaitForLog("Move d8h4", 1, mateFrom), 0);

  // Leave.
  game.Key("Escape", 0.2);
  game.Key("Escape");
  ClickMenu(1.2f, 1, .15f, .32f, .7f, .14f);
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
