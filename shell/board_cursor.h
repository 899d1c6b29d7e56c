#pragma once
// Move entry on the board: the cursor square and the selected piece's
// square. A cursor column below 0 means the cursor is off the board.

#include <cstdint>

struct BoardCursor {
  int16_t X = 0, Y = 0;
  bool HasSelection = false;
  int16_t SelectedX = 0, SelectedY = 0;

  bool OnBoard() const { return X >= 0 && X < 8 && Y >= 0 && Y < 8; }
  bool operator==(const BoardCursor&) const = default;
};
