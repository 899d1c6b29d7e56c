// The game's positions and moves in the words of the Universal Chess
// Interface (UCI): a position as FEN, a move as "e2e4" ("e7e8q" for a
// promotion), and the moves the game's referee allows, which is all an
// external engine may choose from.
//
// The rules come from the chess model (chess/position.h): the game's own
// rules by default, the standard ones when the game is played by them.
// Promotion is to a queen either way: the game's move numbers name no piece.
#pragma once

#include <string>
#include <vector>

#include "chess/position.h"
#include "engines/board/engine_board.h"

namespace zv::engines {

// "a1" for (0, 0), "h8" for (7, 7).
std::string UciSquare(int x, int y);
// The move number m = 512x + 64y + 8zx + zy in UCI, with "q" added when a
// pawn of the board reaches its last rank.
std::string UciMove(const EngineBoard& board, int move);

// The board with `side` to move in the chess model. Castling rights are
// kept only where king and rook stand on their squares, the en-passant file
// only where a pawn of `side` stands beside the pawn that passed; the move
// counters are 0 and 1 (the game keeps no count).
Position ModelPosition(const EngineBoard& board, int side);
// That position as FEN.
std::string Fen(const EngineBoard& board, int side);

// Why the position cannot be shown to an external engine ("" when it can):
// not one king per side, a pawn on the first or last rank, more pieces than
// a game can have, the side not to move in check, or codes that are no
// piece. An engine may fail on such positions; the game never sends them.
std::string UciPositionProblem(const EngineBoard& board, int side);

// The moves of `side` the referee allows under the rule set, as move
// numbers, in the model's order (x outer, y inner).
std::vector<int> AllowedMoves(const EngineBoard& board, int side, RuleSet rules);

}  // namespace zv::engines
