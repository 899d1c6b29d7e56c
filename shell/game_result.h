#pragma once
// How a game ended, as the end menus tell it: who won (or that it is drawn)
// and why. The reasons are read from the game record's end in one place, so
// a new way for a game to end is one more reason text, with no new menu.

#include <cstdint>
#include <optional>
#include <string>

#include "chess/game_record.h"
#include "chess/referee.h"

struct GameResult {
  int16_t Winner = 0;  // +1 White, -1 Black, 0 a draw
  std::string Reason;  // "checkmate", "stalemate", "only the kings are left", ...; "" for a recorded end
};

// The result of the game at its current position, or nothing while it goes
// on.
std::optional<GameResult> ResultOf(const zv::GameRecord& game);
std::optional<GameResult> ResultOf(const zv::Referee& referee);

// The sentence the end menus show: "White wins by checkmate",
// "Black wins by checkmate", "Draw: stalemate", "White wins" (a result
// recorded in a file), ...
std::string ResultText(const GameResult& result);
