#pragma once
// How a game ended, as the end menus tell it: who won (or that it is drawn)
// and why. The referee raises its end flags after a move; the reasons are
// read from them here in one place, so a new way for a game to end is one
// more line in ResultOf and one more reason text, with no new menu.

#include <cstdint>
#include <optional>
#include <string>

#include "chess/referee.h"

struct GameResult {
  int16_t Winner = 0;  // +1 White, -1 Black, 0 a draw
  std::string Reason;  // "checkmate", "stalemate", "only the kings are left", ...
};

// The result of the referee's game, or nothing while it goes on. The side
// to move is the side that is mated.
std::optional<GameResult> ResultOf(const zv::Referee& referee);

// The sentence the end menus show: "White wins by checkmate",
// "Black wins by checkmate", "Draw: stalemate", ...
std::string ResultText(const GameResult& result);
