#pragma once
// What one frame of the game is drawn from: the window's size, the camera,
// the figures' position and armies, the board's colours, the marks, the
// text panels, the menu and the pointer. Two passes with equal states draw
// the same picture, so the main loop draws and presents nothing in the
// second one and waits for the next event or frame time instead. Moving
// figures are not in it: while any figure moves, every pass draws.
//
// Whatever a frame shows must be in here (or mark the screen changed
// through Form1::ScreenChanged); otherwise a change stays unseen until
// something else draws.

#include <cstdint>

#include "chess/rules.h"
#include "shell/board_cursor.h"

// What a menu shows: which menu, its lit widgets, its values, and the view
// and window its panel is placed for. A menu drawn again with the same look
// keeps the geometry it built last.
struct MenuLook {
  const void* menu = nullptr;
  int made = 0;  // how many menus the form had made when this one came
  int focus = -1, hovered = -1;
  uint64_t values = 0;  // a digest of the widgets' values
  float eye[3] = {}, direction[3] = {};
  int width = 0, height = 0;
  bool operator==(const MenuLook&) const = default;
};

struct ScreenState {
  int width = 0, height = 0;  // of the picture, in pixels
  float eye[3] = {}, direction[3] = {};
  int16_t mode = 0;
  // The pointer in screen units and its style (1 over a button).
  float pointerX = 0, pointerY = 0;
  int16_t hover = 0;
  BoardCursor cursor;
  // The game as the board shows it.
  zv::SquareTable shown{};
  std::size_t movesPlayed = 0;
  int16_t sideToMove = 0;
  const void* armies[2] = {};
  int16_t boardColors[4] = {};
  bool symbols = false, moveList = false;
  uint64_t panelChanges = 0;  // text panels whose lines changed so far
  float searchProgress = 0;   // while an engine thinks
  MenuLook menu;              // in menus only
  uint64_t changes = 0;       // screen changes marked by hand
  bool operator==(const ScreenState&) const = default;
};
