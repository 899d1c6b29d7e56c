// The rules of chess as Zorvane plays them, as free functions over a plain
// board, shared by the game's referee (class Engine) and the engine
// programs' search board, so that every move an engine proposes is one the
// referee accepts.
//
// A square is (x, y): x the file 0..7 (the queen-side rook's file is 0), y the
// rank 0..7 from White's back rank. Pieces are signed codes, positive for
// White (+1), negative for Black (-1). The board carries a margin of seven
// empty cells on every side, so any square plus an offset of up to 7 on each
// axis can be read without a range check; the attack scans rely on it.
//
// The game's own rules differ from standard chess in a few points: a pawn
// only ever becomes a queen, queen-side castling also needs the square next
// to the rook (1, r) to be unattacked, and there is no draw but bare kings.
// The own rules are the default everywhere; standard chess is chosen by
// passing RuleSet::Standard.
#pragma once

#include <array>
#include <cstdint>

namespace zv {

enum PieceCode : int16_t {
  kEmpty = 0,
  kPawn = 1,
  kKnight = 2,
  kBishop = 3,
  kRook = 4,
  kQueen = 5,
  kKing = 6,
};

inline constexpr int kWhite = 1;
inline constexpr int kBlack = -1;
// Wings of the castling rights.
inline constexpr int kKingSide = 0;   // rook starting on x = 7
inline constexpr int kQueenSide = 1;  // rook starting on x = 0
// The en-passant file when no pawn has just advanced two ranks.
inline constexpr int16_t kNoEnPassant = 8;

inline constexpr int kBoardMargin = 7;
inline constexpr int kBoardCells = 8 + 2 * kBoardMargin;

// Which rules a game is played by.
//   Own:      promotion only to a queen; queen-side castling needs (1, r)
//             unattacked too; the only draws are stalemate and bare kings.
//   Standard: standard chess: promotion to queen, rook, bishop or knight;
//             queen-side castling needs (1, r) only empty; draws also by
//             insufficient material, the fifty-move rule and repetition.
enum class RuleSet { Own, Standard };

inline bool OnBoard(int x, int y) { return x >= 0 && x < 8 && y >= 0 && y < 8; }
inline int SignOf(int v) { return (v > 0) - (v < 0); }

// Piece codes indexed by (x, y), both from -7 to 14; only 0..7 is the board.
struct ChessBoard {
  int16_t cells[kBoardCells][kBoardCells] = {};

  int16_t& operator()(int x, int y) { return cells[x + kBoardMargin][y + kBoardMargin]; }
  int16_t operator()(int x, int y) const { return cells[x + kBoardMargin][y + kBoardMargin]; }
};

// Castling rights per side (+1, -1) and wing (kKingSide, kQueenSide);
// true while castling on that wing is still allowed.
struct CastleRights {
  bool flags[2][2] = {};

  bool& operator()(int side, int wing) { return flags[side > 0 ? 0 : 1][wing]; }
  bool operator()(int side, int wing) const { return flags[side > 0 ? 0 : 1][wing]; }
};

// The position as it is copied out of and into a rules object:
// squares [x][y], the castling transfer table and the en-passant file.
using SquareTable = std::array<std::array<int16_t, 8>, 8>;
// Transfer table of the castling rights: [i][j] with i 0 White, 1 Black and
// j 0 queen side, 1 king side; -1 for allowed, 0 for gone.
using CastleTable = std::array<std::array<int16_t, 2>, 2>;

// True when a square strictly between (bx, by) and (ax, ay) on their line is
// occupied; the two end squares are not looked at.
bool PathBlocked(const ChessBoard& board, int ax, int ay, int bx, int by);

// True when a piece of side bySide attacks square (x, y).
bool IsAttacked(const ChessBoard& board, int x, int y, int bySide);

// True when the king of side is attacked; false when side has no king.
bool InCheck(const ChessBoard& board, int side);

// True when side may castle on wing: the right is there, the king is not in
// check and the squares between king and rook are empty and unattacked
// (king side (5, r), (6, r); queen side (1, r), (2, r), (3, r)). Under the
// standard rules the queen side's (1, r) need only be empty: the king does
// not pass it.
bool CanCastle(const ChessBoard& board, const CastleRights& rights, int side, int wing,
               RuleSet rules = RuleSet::Own);

// Whether the piece on (x, y) may move to (zx, zy) by how it moves:
// the target is not its own side's, the shape of the move fits the piece,
// the path is free; castling and en passant included. Own king safety is
// not looked at (see LeavesKingSafe). Squares must lie on the board.
bool MoveFitsPiece(const ChessBoard& board, const CastleRights& rights, int enPassantFile,
                   int x, int y, int zx, int zy, RuleSet rules = RuleSet::Own);

// Plays the move (x, y) -> (zx, zy) on the board for a moment (with the
// rook of a castling move and the pawn taken en passant) and answers
// whether the mover's king is then safe. The board is restored afterwards.
bool LeavesKingSafe(ChessBoard& board, int x, int y, int zx, int zy);

// MoveFitsPiece and LeavesKingSafe together: the full legality test.
// False for squares off the board. The board is unchanged afterwards.
bool MoveAllowedOn(ChessBoard& board, const CastleRights& rights, int enPassantFile,
                   int x, int y, int zx, int zy, RuleSet rules = RuleSet::Own);

}  // namespace zv
