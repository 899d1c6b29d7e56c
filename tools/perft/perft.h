// Move counting over the referee: every move the referee allows, found by
// asking it about each piece of the side to move and each of the 64 target
// squares, so the counts test Erlaubt and DoMove themselves.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "chess/referee.h"

namespace zv {

struct CoordinateMove {
  int16_t x, y, zx, zy;
  bool operator==(const CoordinateMove&) const = default;
};

// A referee position together with the side to move.
struct PerftPosition {
  Referee referee;
  int16_t sideToMove = kWhite;
};

PerftPosition StartPosition();

// Every move the referee allows the side to move, in board order.
std::vector<CoordinateMove> AllowedMoves(PerftPosition& position);

// Plays a move the referee allowed; afterwards Black or White is to move.
void PlayMove(PerftPosition& position, const CoordinateMove& move);

// The number of move sequences of the given length from the position. A
// game that is over (mate, stalemate, bare kings) has no continuations.
uint64_t CountMoveSequences(const PerftPosition& position, int depth);

// "e2e4"; a pawn move onto the last rank gets the suffix "q".
std::string MoveText(const PerftPosition& position, const CoordinateMove& move);

// Reads "e2e4", "e1g1", "e7e8" or "e7e8q" (promotion is always to a
// queen); nothing for any other text.
std::optional<CoordinateMove> ParseMoveText(const std::string& text);

}  // namespace zv
