// A chess position with everything the rules need to go on from it, its
// legal moves under either rule set, and playing a move with a record that
// takes it back exactly. This is the model under the game record, the
// notation and perft; the board is the rules' margin board (chess/rules.h),
// so the attack and castling tests are the referee's own.
//
// Moves are generated square by square (x outer, y inner), each piece's
// targets by how it moves, then the king-safety trial only where a move can
// expose the king: a king move, an en-passant capture, a piece on a line
// with its king, or any move while in check.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "chess/rules.h"

namespace zv {

// One move: from (x, y) to (zx, zy). promotion is the piece type a pawn
// reaching its last rank becomes (kQueen, kRook, kBishop or kKnight); kEmpty
// for every other move, and for a promotion it means a queen. Castling is
// the king's move of two squares.
struct Move {
  int8_t x = 0, y = 0, zx = 0, zy = 0;
  int8_t promotion = kEmpty;

  bool operator==(const Move&) const = default;
};

// What kind of move was played (the referee's MoveVal).
enum MoveKind : int16_t {
  kPlainMove = 1,
  kCastlingMove = 2,   // Changed: king from, king to, rook to, rook from
  kEnPassantMove = 3,  // Changed: pawn from, pawn to, the captured pawn's square
  kCaptureMove = 4,    // including a capture that promotes
};

// Everything needed to take a move back, and what the figures' animations
// need of it: moveVal is the kind of move (MoveKind), as the referee
// reports it.
struct UndoRecord {
  Move move;
  int16_t moved = kEmpty;     // the piece as it stood on (x, y)
  int16_t captured = kEmpty;  // the piece taken, kEmpty for none
  int8_t capturedX = 0, capturedY = 0;  // its square (beside the target for en passant)
  int16_t moveVal = kPlainMove;
  // The state before the move.
  CastleRights rights;
  int16_t enPassantFile = kNoEnPassant;
  int halfmoveClock = 0;
  int fullmoveNumber = 1;
};

// The squares a move touched, as x, y pairs in the referee's order: from and
// to; for castling then the rook's target and the rook's origin; for en
// passant then the captured pawn's square.
std::vector<int16_t> ChangedSquares(const UndoRecord& undo);

// Up to 256 moves (no position has more than 218 legal ones).
struct MoveList {
  Move moves[256];
  int count = 0;

  const Move* begin() const { return moves; }
  const Move* end() const { return moves + count; }
};

class Position {
public:
  // The empty board, White to move, no rights: fill it with Put.
  Position() = default;
  // The start position.
  static Position Start();
  // A position given as the referee's transfer tables (squares [x][y], the
  // castling table, the en-passant file) with the side to move; the clocks
  // start at 0 and 1.
  static Position FromTables(const SquareTable& squares, const CastleTable& castling, int16_t enPassantFile,
                             int side);
  // Copies the position out into the referee's transfer tables.
  void ToTables(SquareTable& squares, CastleTable& castling, int16_t& enPassantFile) const;

  // The piece code on (x, y); kEmpty off the board.
  int16_t At(int x, int y) const { return OnBoard(x, y) ? board_(x, y) : int16_t(kEmpty); }
  const ChessBoard& Board() const { return board_; }
  const CastleRights& Rights() const { return rights_; }
  int16_t EnPassantFile() const { return enPassantFile_; }
  int SideToMove() const { return side_; }
  int HalfmoveClock() const { return halfmoveClock_; }
  int FullmoveNumber() const { return fullmoveNumber_; }

  // Setting up a position (the FEN reader, tests).
  void Put(int x, int y, int16_t piece);
  void SetRights(const CastleRights& rights) { rights_ = rights; }
  void SetEnPassantFile(int16_t file) { enPassantFile_ = file; }
  void SetSideToMove(int side) { side_ = side; }
  void SetClocks(int halfmoveClock, int fullmoveNumber) {
    halfmoveClock_ = halfmoveClock;
    fullmoveNumber_ = fullmoveNumber;
  }

  // The king of side: its square in x, y; false when side has no king.
  bool KingSquare(int side, int& x, int& y) const;
  // True when the side to move's king is attacked.
  bool InCheck() const;

  // The legal moves of the side to move, x outer, y inner, promotions in the
  // order queen, rook, bishop, knight (a queen only under the own rules).
  void LegalMoves(RuleSet rules, MoveList& list) const;
  bool HasLegalMove(RuleSet rules) const;
  // Whether the side to move may play the move: exactly when LegalMoves
  // holds it, or holds it with a queen for a promotion kEmpty. Cheaper than
  // generating every move.
  bool IsLegal(const Move& move, RuleSet rules) const;

  // Plays a legal move (a move from LegalMoves, or one with promotion kEmpty
  // standing for a queen) and returns what takes it back.
  UndoRecord Play(const Move& move);
  // Takes back the move that Play returned this record for, as the last
  // move played on this position.
  void Undo(const UndoRecord& undo);

  // Only the two kings are left.
  bool BareKings() const;
  // Neither side can ever mate: no pawn, rook or queen, and at most one
  // knight or bishop, or bishops only, all on squares of one colour.
  bool InsufficientMaterial() const;
  // The side to move has a legal en-passant capture (a double step that
  // matters for the repetition of positions).
  bool EnPassantCapturePossible(RuleSet rules) const;

  // Same pieces, side to move, rights, en-passant file and clocks.
  bool operator==(const Position& other) const;

private:
  // A move given by how the pieces move, tried for the mover's king safety.
  bool KingSafeAfter(const Move& move) const;
  // The side to move's king, looked at once per generation: a move needs the
  // trial only when it can expose the king.
  struct KingWatch {
    int kingX = -1, kingY = -1;
    bool hasKing = false, inCheck = false;
    bool MayExpose(int x, int y) const;
  };
  void AddPawnMoves(int x, int y, const KingWatch& king, RuleSet rules, MoveList& list) const;
  void AddPieceMoves(int x, int y, int16_t piece, const KingWatch& king, RuleSet rules, MoveList& list) const;

  // Trials move pieces on the board for a moment and put them back, so the
  // board may change inside const member functions.
  mutable ChessBoard board_;
  CastleRights rights_;
  int16_t enPassantFile_ = kNoEnPassant;
  int side_ = kWhite;
  int halfmoveClock_ = 0;
  int fullmoveNumber_ = 1;
  // The kings' squares [White, Black]; x -1 when that side has none.
  int8_t kingX_[2] = {-1, -1}, kingY_[2] = {-1, -1};
};

// The number of move sequences of the given length from the position (every
// legal move, whatever the draws; the standard perft count).
uint64_t Perft(Position& position, RuleSet rules, int depth);

// Piece letters of the notation: "P", "N", "B", "R", "Q", "K" for the piece
// types 1 to 6; 0 for a letter that names no piece.
char PieceLetter(int pieceType);
int PieceTypeOfLetter(char letter);
// "e4" for (4, 3).
std::string SquareName(int x, int y);

}  // namespace zv
