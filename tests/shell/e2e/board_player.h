#pragma once
// What the end-to-end tests do at the board and in menus, on top of the
// driver: points of full-screen menu widgets, the screen point of a square
// in White's view, and moves entered by the arrow keys and Enter or by the
// mouse, following the board cursor (the arrow keys move it with
// wrap-around, a click puts it on the clicked square).

#include <string>

#include "game_driver.h"
#include "shell/camera.h"

// xdotool and ImageMagick's import are there.
bool HaveTools();

std::string Square(int x, int y);

struct Point {
  float x, y;
};
// The centre (or a point) of a widget of a full-screen menu.
Point FullScreen(float x, float y, float w, float h, float relX = 0.5f, float relY = 0.5f);

class BoardPlayer {
 public:
  explicit BoardPlayer(GameDriver& game);

  // Where the point (x, height, z) lies on the screen in White's view.
  void ScreenPointOf(float x, float height, float z, float& px, float& py) const;
  void CursorTo(int x, int y);
  // A move by arrow keys and Enter; waits until the game has played it.
  void KeyMove(int fx, int fy, int tx, int ty, const std::string& shot = "");
  // A click on a square as a player makes it: on the figure standing there
  // (at its chest, above the heads of the figures in front), or on the floor of an empty square towards its far edge, where no
  // figure in front hides it. The pointer is put there in a menu first, then
  // the click in the free view turns the cursor on and enters the square.
  void ClickSquare(int x, int y, bool occupied);
  void MouseMove(int fx, int fy, int tx, int ty, bool capture, const std::string& shot = "");
  // A click on the centre of a widget of a menu of size w x h.
  void ClickMenu(float w, float h, float x, float y, float bw, float bh);
  // From the board to the exit menu: Escape until a menu comes up (the
  // first may only take the board cursor off); false when none did.
  bool ToExitMenu();
  // Out of the game through the exit menu; the game's exit status.
  int Leave();

  int cursorX = 0, cursorY = 0;

 private:
  GameDriver& game_;
  Camera view_;
};
