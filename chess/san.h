// Standard algebraic notation (SAN) of a move, written and read, and the
// plain coordinate notation ("e2e4", "e7e8q") of the engines' world.
//
// The writer gives what a chess player writes: "Nf3", "exd5", "O-O-O",
// "e8=Q+", "Qh4#", the origin's file, rank or whole square added when
// another piece of the same kind could reach the same square.
//
// The reader is lenient, as real files need: "0-0" and "0-0-0", "e.p." or
// "ep" after an en-passant capture, "e8Q", "e8=Q", "e8(Q)" and "e8/Q",
// ":" or no sign for a capture, annotation marks such as "!?", a check or
// mate sign that is missing or wrong, and long forms like "Ng1f3" or
// "e2-e4". A pawn reaching the last rank without a piece named becomes a
// queen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "chess/position.h"

namespace zv {

// The SAN of a legal move in the position before it.
std::string SanOf(const Position& before, const Move& move, RuleSet rules);

// Why a move text was not read.
enum class SanError { None, Unreadable, Illegal, Ambiguous };

// The legal move a SAN text names in the position; nothing when the text is
// not a move, names no legal move or more than one, and then error (when
// given) says which.
std::optional<Move> ReadSan(const Position& position, std::string_view text, RuleSet rules,
                            SanError* error = nullptr);

// "e2e4"; a promotion adds the piece's letter in lower case ("e7e8q").
std::string CoordinateText(const Move& move);
// Reads "e2e4" or "e7e8q" (q, r, b or n, either case); nothing for any other
// text. The move is not checked against a position.
std::optional<Move> ReadCoordinate(std::string_view text);

}  // namespace zv
