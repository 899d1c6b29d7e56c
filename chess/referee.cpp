// The referee: start position, move legality, playing moves and the
// end-of-game flags.
#include <cstdlib>

#include "chess/referee.h"

namespace zv {

void Referee::ResetField() {
  static constexpr int16_t kBackRank[8] = {kRook, kKnight, kBishop, kQueen, kKing, kBishop, kKnight, kRook};
  for (int x = 0; x < 8; ++x) {
    Board(x, 0) = kBackRank[x];
    Board(x, 1) = kPawn;
    for (int y = 2; y <= 5; ++y) Board(x, y) = kEmpty;
    Board(x, 6) = -kPawn;
    Board(x, 7) = static_cast<int16_t>(-kBackRank[x]);
  }
  for (int side : {kWhite, kBlack})
    for (int wing : {kKingSide, kQueenSide}) CastleRights(side, wing) = true;
  EnPassantFile = kNoEnPassant;
}

bool Referee::Erlaubt(int16_t x, int16_t y, int16_t zx, int16_t zy) {
  if (!OnBoard(x, y) || !OnBoard(zx, zy)) return false;
  Side = static_cast<int16_t>(SignOf(Board(x, y)));
  return MoveAllowedOn(Board, CastleRights, EnPassantFile, x, y, zx, zy);
}

void Referee::DoMove(int16_t x, int16_t y, int16_t zx, int16_t zy, std::vector<int16_t>& Changed,
                    int16_t& MoveVal) {
  Changed.assign({x, y, zx, zy});
  MoveVal = kPlainMove;
  // Squares off the board, an empty origin or a move onto its own square
  // change nothing (a null move would otherwise wipe the piece out).
  if (!OnBoard(x, y) || !OnBoard(zx, zy)) return;
  const int16_t piece = Board(x, y);
  if (piece == kEmpty || (x == zx && y == zy)) return;
  Side = static_cast<int16_t>(SignOf(piece));

  // A move from or to a rook's corner ends castling on that wing.
  auto touches = [&](int cx, int cy) { return (x == cx && y == cy) || (zx == cx && zy == cy); };
  if (touches(0, 0)) CastleRights(kWhite, kQueenSide) = false;
  if (touches(7, 0)) CastleRights(kWhite, kKingSide) = false;
  if (touches(0, 7)) CastleRights(kBlack, kQueenSide) = false;
  if (touches(7, 7)) CastleRights(kBlack, kKingSide) = false;

  if (std::abs(piece) == kKing) {
    CastleRights(Side, kKingSide) = false;
    CastleRights(Side, kQueenSide) = false;
    if (std::abs(zx - x) == 2) {
      MoveVal = kCastlingMove;
      const int16_t rookFrom = zx < x ? 0 : 7, rookTo = zx < x ? 3 : 5;
      Changed.insert(Changed.end(), {rookTo, zy, rookFrom, zy});
      Board(rookTo, zy) = Board(rookFrom, zy);
      Board(rookFrom, zy) = kEmpty;
    }
  }

  EnPassantFile = kNoEnPassant;
  int16_t moved = piece;
  if (std::abs(piece) == kPawn) {
    if (Board(zx, zy) == kEmpty && zx != x) {
      const int16_t capturedRank = zy == 2 ? 3 : 4;
      MoveVal = kEnPassantMove;
      Changed.insert(Changed.end(), {zx, capturedRank});
      Board(zx, capturedRank) = kEmpty;
    }
    if (std::abs(y - zy) == 2) EnPassantFile = zx;
    if (zy == 0) moved = -kQueen;
    if (zy == 7) moved = kQueen;
  }

  if (Board(zx, zy) != kEmpty) MoveVal = kCaptureMove;
  Board(zx, zy) = moved;
  Board(x, y) = kEmpty;

  Side = static_cast<int16_t>(-Side);
  if (!HasLegalMove(Side)) {
    if (InCheck(Board, Side)) mate_ = true;
    else staleMate_ = true;
  }
  if (OccupiedSquares() == 2) remis_ = true;
}

void Referee::SendField(SquareTable& SpielFeld, CastleTable& Roch, int16_t& Enpass) const {
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y) SpielFeld[x][y] = Board(x, y);
  for (int i = 0; i < 2; ++i) {
    const int side = i == 0 ? kWhite : kBlack;
    Roch[i][0] = CastleRights(side, kQueenSide) ? -1 : 0;
    Roch[i][1] = CastleRights(side, kKingSide) ? -1 : 0;
  }
  Enpass = EnPassantFile;
}

void Referee::GetField(const SquareTable& SpielFeld, const CastleTable& Roch, int16_t Enpass) {
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y) Board(x, y) = SpielFeld[x][y];
  for (int i = 0; i < 2; ++i) {
    const int side = i == 0 ? kWhite : kBlack;
    CastleRights(side, kQueenSide) = Roch[i][0] != 0;
    CastleRights(side, kKingSide) = Roch[i][1] != 0;
  }
  EnPassantFile = Enpass;
}

bool Referee::HasLegalMove(int side) {
  for (int16_t x = 0; x < 8; ++x)
    for (int16_t y = 0; y < 8; ++y) {
      if (Board(x, y) == kEmpty || SignOf(Board(x, y)) != side) continue;
      for (int16_t zx = 0; zx < 8; ++zx)
        for (int16_t zy = 0; zy < 8; ++zy)
          if (Erlaubt(x, y, zx, zy)) return true;
    }
  return false;
}

int Referee::OccupiedSquares() const {
  int count = 0;
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y) count += Board(x, y) != kEmpty;
  return count;
}

}  // namespace zv
