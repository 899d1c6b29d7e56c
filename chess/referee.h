// Referee: one chess position and the rules of play as the game plays them.
//
// It answers whether a move is allowed (Erlaubt), plays moves (DoMove) with
// castling, en passant and promotion, and raises the end-of-game flags.
// Nothing here raises errors: questions about squares off the board are
// answered false, and moves that make no sense change nothing. A referee is
// a plain value: copy it freely to try moves out.
#pragma once

#include <cstdint>
#include <vector>

#include "chess/rules.h"

namespace zv {

// What kind of move DoMove played (its MoveVal).
enum MoveKind : int16_t {
  kPlainMove = 1,
  kCastlingMove = 2,   // Changed: king from, king to, rook to, rook from
  kEnPassantMove = 3,  // Changed: pawn from, pawn to, the captured pawn's square
  kCaptureMove = 4,    // including a capture that promotes
};

class Referee {
public:
  // The start position; castling rights all allowed, no en-passant file.
  // The end flags are left as they are: a new game takes a fresh object.
  void ResetField();

  // True when the piece on (x, y) may move to (zx, zy), its own king left
  // safe. Changes nothing but Side (the side of the piece asked about).
  // Does not ask whose turn it is.
  bool Erlaubt(int16_t x, int16_t y, int16_t zx, int16_t zy);

  // Plays the move without checking it. Changed receives the squares the
  // move touched as x, y pairs, MoveVal the kind of move (MoveKind). Then
  // Side is the side to move next, and Mate, StaleMate or Remis are raised
  // when the game has ended.
  void DoMove(int16_t x, int16_t y, int16_t zx, int16_t zy, std::vector<int16_t>& Changed,
              int16_t& MoveVal);

  bool GameOver() const { return remis_ || mate_ || staleMate_; }
  bool Remis() const { return remis_; }
  bool Mate() const { return mate_; }
  bool StaleMate() const { return staleMate_; }

  // Copies the position out (squares [x][y], castling transfer table,
  // en-passant file) and back in; GetField sets nothing else.
  void SendField(SquareTable& SpielFeld, CastleTable& Roch, int16_t& Enpass) const;
  void GetField(const SquareTable& SpielFeld, const CastleTable& Roch, int16_t Enpass);

  int16_t Piece(int x, int y) const { return OnBoard(x, y) ? Board(x, y) : int16_t(kEmpty); }
  int16_t GetSide() const { return Side; }
  int16_t GetEnPassantFile() const { return EnPassantFile; }
  bool CastleRight(int side, int wing) const { return CastleRights(side, wing); }

private:
  bool HasLegalMove(int side);
  int OccupiedSquares() const;

  ChessBoard Board;
  zv::CastleRights CastleRights;
  int16_t EnPassantFile = 0;
  int16_t Side = kWhite;
  bool remis_ = false;
  bool mate_ = false;
  bool staleMate_ = false;
};

}  // namespace zv
