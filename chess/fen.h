// Forsyth-Edwards Notation: a position as one line of text, written and read.
//
// The writer gives all six fields; the en-passant square stands after every
// double step of a pawn, whether or not a capture is possible (as the
// notation defines it). The reader accepts the first four fields alone as
// well (clocks 0 and 1), and refuses what is not a position the rules can
// play on: a rank that is not eight squares, an unknown letter, not exactly
// one king a side, more than sixteen pieces or eight pawns a side, a pawn on
// its first or last rank, a castling right without its king and rook at
// home, an en-passant square without the pawn that has just passed it, or
// the side not to move standing in check.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "chess/position.h"

namespace zv {

inline constexpr const char* kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

std::string ToFen(const Position& position);

// The position of a FEN line; nothing when it is not a valid one, and then
// error (when given) says why.
std::optional<Position> ReadFen(std::string_view text, std::string* error = nullptr);

}  // namespace zv
