// The check of a PGN file the game ships: every game replays legally under
// the standard rules to a recorded result that fits its last position.
#pragma once

#include <string>

#include "chess/pgn.h"

namespace zv {

// What is wrong with one game read from the file; "" when nothing is: the
// result is recorded ("*" is not), a mate or stalemate on the board is the
// recorded result, and every move is written as this game writes it (SAN
// with its check or mate sign; annotation marks aside).
std::string CheckShippedGame(const PgnGame& game);

}  // namespace zv
