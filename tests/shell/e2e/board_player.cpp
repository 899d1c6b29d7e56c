/*
 * Helpers that turn board squares and menu widgets into screen points and play moves through the
 * GameDriver. BoardPlayer keeps a camera fixed in White's view to project square points. It also
 * tracks cursorX/cursorY so that CursorTo sends only the arrow presses that are needed. KeyMove
 * and MouseMove both take the log size before acting and then wait for the "Move" line naming the
 * two squares. Leave goes through ToExitMenu and then clicks a fixed widget of the exit menu.
 */
#include "board_player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

bool HaveTools() {
  return std::system("command -v xdotool > /dev/null && command -v import > /dev/null") == 0;
}

// x picks the file letter and y the rank digit: Square(4, 1) is "e2".
std::string Square(int x, int y) { return {static_cast<char>('a' + x), static_cast<char>('1' + y)}; }

Point FullScreen(float x, float y, float w, float h, float relX, float relY) {
  Point p{};
  // A 2x2 menu centred on the origin spans the whole screen, so widget fractions map straight onto
  // screen units.
  GameDriver::WidgetPoint(2, 2, x, y, w, h, relX, relY, p.x, p.y);
  return p;
}

BoardPlayer::BoardPlayer(GameDriver& game) : game_(game) { view_.SetViewWhite(); }

void BoardPlayer::ScreenPointOf(float x, float height, float z, float& px, float& py) const {
  ViewVector d = view_.ViewDirection();
  float dl = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // dd is the view direction scaled to length 2.4.
  ViewVector dd{d.x * 2.4f / dl, d.y * 2.4f / dl, d.z * 2.4f / dl};
  // right = up x D, normalised; up' = D x right, normalised
  ViewVector r{d.z, 0, -d.x};
  float rl = std::sqrt(r.x * r.x + r.z * r.z);
  r = {r.x / rl, 0, r.z / rl};
  ViewVector u{d.y * r.z - d.z * r.y, d.z * r.x - d.x * r.z, d.x * r.y - d.y * r.x};
  float ul = std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z);
  u = {u.x / ul, u.y / ul, u.z / ul};
  ViewVector w{x - view_.ViewX, height - view_.ViewY, z - view_.ViewZ};
  // t works out to the depth along the view axis divided by 2.4, so dividing a sideways offset by
  // t projects it onto a plane 2.4 units ahead.
  float t = (w.x * dd.x + w.y * dd.y + w.z * dd.z) / (2.4f * 2.4f);
  // The game's window is 1280x720: a screen unit across is 16/9 as long.
  px = (w.x * r.x + w.y * r.y + w.z * r.z) / t / (1280.0f / 720.0f);
  py = (w.x * u.x + w.y * u.y + w.z * u.z) / t;
}

void BoardPlayer::CursorTo(int x, int y) {
  std::string keys;
  // Only Right and Up are used, relying on the cursor's wrap-around: from x 6 to x 1, (1 - 6 + 8)
  // % 8 = 3 presses go 6, 7, 0, 1.
  for (int i = 0; i < (x - cursorX + 8) % 8; ++i) keys += " Right";
  for (int i = 0; i < (y - cursorY + 8) % 8; ++i) keys += " Up";
  if (!keys.empty()) game_.Key(keys, 0.1);
  cursorX = x;
  cursorY = y;
}

void BoardPlayer::KeyMove(int fx, int fy, int tx, int ty, const std::string& shot) {
  // Taken before any key, so the wait below only matches a Move line this move produced.
  int from = game_.LogSize();
  CursorTo(fx, fy);
  game_.Key("Return", 0.1);
  CursorTo(tx, ty);
  game_.Key("Return", 0.1);
  std::string move = "Move " + Square(fx, fy) + Square(tx, ty);
  ASSERT_GE(game_.WaitForLogStart(move, 60, from), 0) << move;
  if (!shot.empty()) {
    game_.Sleep(1.5);  // into the scene
    game_.Screenshot(shot);
  }
}

void BoardPlayer::ClickSquare(int x, int y, bool occupied) {
  float px = 0, py = 0;
  if (occupied)
    ScreenPointOf(x + 0.5f, 1.3f, y + 0.5f, px, py);
  else
    ScreenPointOf(x + 0.5f, 0, y + 0.8f, px, py);
  // The failure message names the square, e.g. "e4".
  ASSERT_TRUE(game_.PointWithMenu(px, py, true)) << Square(x, y);
  game_.Click(0.8);
  // A click puts the cursor on the clicked square, so the next CursorTo counts from here.
  cursorX = x;
  cursorY = y;
}

void BoardPlayer::MouseMove(int fx, int fy, int tx, int ty, bool capture, const std::string& shot) {
  int from = game_.LogSize();
  // The source always holds a figure; the target does only on a capture.
  ClickSquare(fx, fy, true);
  ClickSquare(tx, ty, capture);
  std::string move = "Move " + Square(fx, fy) + Square(tx, ty);
  ASSERT_GE(game_.WaitForLogStart(move, 60, from), 0) << move;
  if (!shot.empty()) game_.Screenshot(shot);
}

void BoardPlayer::ClickMenu(float w, float h, float x, float y, float bw, float bh) {
  float px = 0, py = 0;
  GameDriver::WidgetPoint(w, h, x, y, bw, bh, .5f, .5f, px, py);
  ASSERT_TRUE(game_.ClickAt(px, py, 1.0));
}

bool BoardPlayer::ToExitMenu() {
  // At most three Escapes, each given 3 s to bring up a menu.
  for (int i = 0; i < 3; ++i) {
    const int from = game_.LogSize();
    game_.Key("Escape", 0.2);
    if (game_.WaitForMenu(from, 3)) return true;
  }
  return false;
}

int BoardPlayer::Leave() {
  if (!ToExitMenu()) return -1;
  ClickMenu(1.2f, 1, .15f, .32f, .7f, .14f);
  // -1 either when no menu came up or when the game did not end within WaitForExit's time.
  return game_.WaitForExit();
}
