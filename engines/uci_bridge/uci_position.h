// The game's positions and moves in the words of the Universal Chess
// Interface (UCI): a position as FEN, a move as "e2e4" ("e7e8q" for a
// promotion), and the moves the game's referee allows, which is all an
// external engine may choose from.
//
// The game plays by its own rules unless told otherwise: a pawn only ever
// becomes a queen, and queen-side castling also needs the square next to the
// rook (the b-file square) unattacked. Under the standard rules that square
// may be attacked; promotion stays queen-only (the game's move numbers name
// no piece).
#pragma once

#include <string>
#include <vector>

#include "engines/board/engine_board.h"

namespace zv::engines {

enum class RuleSet { Game = 0, Standard = 1 };

// "a1" for (0, 0), "h8" for (7, 7).
std::string UciSquare(int x, int y);
// The move number m = 512x + 64y + 8zx + zy in UCI, with "q" added when a
// pawn of the board reaches its last rank.
std::string UciMove(const EngineBoard& board, int move);

// The position with `side` to move as FEN. Castling rights are given only
// where king and rook stand on their squares, the en-passant square only
// where a pawn of `side` can take there; the move counters are "0 1" (the
// game keeps no count).
std::string Fen(const EngineBoard& board, int side);

// Why the position cannot be shown to an external engine ("" when it can):
// not one king per side, a pawn on the first or last rank, more pieces than
// a game can have, the side not to move in check, or codes that are no
// piece. An engine may fail on such positions; the game never sends them.
std::string UciPositionProblem(const EngineBoard& board, int side);

// The moves of `side` the referee allows under the rule set, as move
// numbers, in the engine programs' enumeration order (standard queen-side
// castling, where only it is added, last).
std::vector<int> AllowedMoves(EngineBoard& board, int side, RuleSet rules);

}  // namespace zv::engines
