// Positions written as text, for the benchmark and the tests: eight ranks
// from Black's back rank (rank 7) down to White's (rank 0), "PNBRQK" White,
// "pnbrqk" Black, "." empty; blanks and "/" between ranks are ignored.
#pragma once

#include <string>

#include "chess/protocol.h"

namespace zv::engines {

protocol::Position PositionFromRanks(const std::string& ranks, bool castling = false,
                                     int enPassantFile = 8);
protocol::Position StartPosition();
// The number of allowed moves of side in the position.
int CountAllowedMoves(const protocol::Position& position, int side);

}  // namespace zv::engines
