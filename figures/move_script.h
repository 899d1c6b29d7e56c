#pragma once
// Move scripts: the short text that tells a figure how to play out its part
// of a chess move ("start,rotate1(7),walk(7),rotate2(7),end"). The script
// names abstract steps only; what a step looks like for a piece comes from
// the army data file.
#include <cstdint>
#include <string>

namespace zv {

// Heading 0..7 in steps of 45 degrees, relative to the figure's own forward
// direction, for a board displacement (dx, dy). White figures face +y, black
// ones -y, so Black's heading is White's plus 4 (mod 8). Odd is diagonal.
int Heading(int dx, int dy, bool white);

// Heading 0..7 of a knight jump (dx, dy); -1 when (dx, dy) is no knight jump.
int KnightHeading(int dx, int dy, bool white);

// Castling number 0..3: 2 for Black's back rank plus 1 for the king side.
int CastlingNumber(int fromY, bool kingSide);

// The script of one figure of a move. Piece and Other are signed piece codes
// (Other: the captured piece for the mover, the attacker for a victim, 0 for
// none); Victim non-zero: this figure is being captured; RookOfCastling
// non-zero: this is the rook of a castling move.
std::string BuildMoveScript(int16_t FromX, int16_t FromY, int16_t ToX, int16_t ToY,
                            int16_t Piece, int16_t Other, int16_t Victim,
                            int16_t RookOfCastling);

}  // namespace zv
