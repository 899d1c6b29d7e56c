#pragma once
// What the board shows besides the figures: the letters a-h and numbers 1-8
// along its edges, the last move's two squares, the square of a king in
// check, and while a move is entered the cursor, the selected piece's square
// and the squares it may move to.
//
// Each kind of mark has its own picture, so a player tells them apart at a
// glance; a picture that cannot be loaded leaves its marks out.

#include <optional>
#include <vector>

#include "menu/menu_font.h"
#include "render/field_collection.h"
#include "shell/board_cursor.h"
#include "shell/game_session.h"

class BoardMarks {
 public:
  // The letters and numbers around the board (built once).
  const DrawFieldCollection& Coordinates();
  // The marks of the game's state: the last move, a king in check.
  DrawFieldCollection StateMarks(const GameSession& game);
  // The marks of move entry: the selection, its targets and the cursor,
  // whose colour tells whether Enter would select (light blue), move (light
  // green), be refused (red) or do nothing (grey).
  DrawFieldCollection EntryMarks(GameSession& game, const BoardCursor& cursor);
  // The picture of a king in check (empty when it cannot be loaded).
  TextureRef CheckPicture() { return Picture("mark_check.bmp"); }

 private:
  TextureRef Picture(const char* file);

  std::optional<DrawFieldCollection> coordinates_;
  std::vector<std::pair<const char*, TextureRef>> pictures_;
};
