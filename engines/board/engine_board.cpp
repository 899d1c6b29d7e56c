// Loading a position, the plain legality test, and making and taking back
// moves during the search.
#include "engines/board/engine_board.h"

#include <cstdlib>

namespace zv::engines {

void EngineBoard::LoadPosition(const protocol::Position& position) {
  Board = ChessBoard{};
  occupied_ = material_ = pawnRanks_ = pawns_ = 0;
  kings_[0] = kings_[1] = 0;
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y) Put(x, y, position.squares[x][y]);
  // Transfer table: [White, Black][queen side, king side].
  CastleRights(kWhite, kQueenSide) = position.castling[0][0];
  CastleRights(kWhite, kKingSide) = position.castling[0][1];
  CastleRights(kBlack, kQueenSide) = position.castling[1][0];
  CastleRights(kBlack, kKingSide) = position.castling[1][1];
  EnPassantFile = position.enPassantFile;
}

bool EngineBoard::MoveAllowed(int x, int y, int zx, int zy) {
  if (StopFlag) return false;
  if (!OnBoard(x, y) || !OnBoard(zx, zy)) return false;
  // Only SearchSide's pieces are ever tried: the king whose safety counts is
  // the mover's.
  if (SignOf(Board(x, y)) != SearchSide) return false;
  return MoveFitsPiece(Board, CastleRights, EnPassantFile, x, y, zx, zy) &&
         LeavesKingSafe(Board, x, y, zx, zy);
}

bool EngineBoard::HasLegalMove(int side) {
  if (StopFlag) return false;
  const int searchSide = SearchSide;
  SearchSide = side;
  const bool any = !ForEachAllowedMove(*this, [](int, int, int, int) { return false; });
  SearchSide = searchSide;
  return any;
}

namespace {

constexpr int kWorth[7] = {0, 10, 27, 33, 50, 90, 0};

}  // namespace

void EngineBoard::Put(int x, int y, int16_t piece) {
  // Take the old piece's share out and put the new one's in; codes that are
  // no piece count for nothing but the occupied square.
  auto count = [&](int16_t code, int weight) {
    if (code == kEmpty) return;
    occupied_ += weight;
    if (code < -kKing || code > kKing) return;
    material_ += weight * (code > 0 ? kWorth[code] : -kWorth[-code]);
    if (code == kPawn || code == -kPawn) pawnRanks_ += weight * y, pawns_ += weight;
  };
  auto countKing = [&](int16_t code, int weight) {
    if (code != kKing && code != -kKing) return;
    const int side = code > 0 ? 0 : 1;
    kings_[side] += weight;
    if (weight > 0) kingX_[side] = x, kingY_[side] = y;
    if (kings_[side] != 1 || weight < 0) kingX_[side] = -1;
  };
  count(Board(x, y), -1);
  countKing(Board(x, y), -1);
  count(piece, +1);
  countKing(piece, +1);
  Board(x, y) = piece;
}

namespace {

// Castling rights lost by a move from or to a rook's starting square.
void ClearRookRights(CastleRights& rights, int x, int y) {
  if (x == 0 && y == 0) rights(kWhite, kQueenSide) = false;
  if (x == 7 && y == 0) rights(kWhite, kKingSide) = false;
  if (x == 0 && y == 7) rights(kBlack, kQueenSide) = false;
  if (x == 7 && y == 7) rights(kBlack, kKingSide) = false;
}

}  // namespace

MoveUndo EngineBoard::MakeMove(int x, int y, int zx, int zy) {
  if (++MovesMade % kStopPollInterval == 0) PollStop();
  MoveUndo undo{};
  undo.x = x, undo.y = y, undo.zx = zx, undo.zy = zy;
  undo.from = Board(x, y);
  undo.to = Board(zx, zy);
  undo.rights = CastleRights;
  undo.enPassantFile = EnPassantFile;

  ClearRookRights(CastleRights, x, y);
  ClearRookRights(CastleRights, zx, zy);
  const int16_t piece = undo.from;
  if (std::abs(piece) == kKing) {
    CastleRights(SearchSide, kKingSide) = false;
    CastleRights(SearchSide, kQueenSide) = false;
    if (std::abs(zx - x) == 2) {
      // The rook squares are those of the king's target rank, so that the
      // take-back restores exactly what was moved.
      undo.castled = true;
      undo.rookFromX = zx < x ? 0 : 7;
      undo.rookToX = zx < x ? 3 : 5;
      undo.rookFrom = Board(undo.rookFromX, zy);
      undo.rookTo = Board(undo.rookToX, zy);
      Put(undo.rookToX, zy, undo.rookFrom);
      Put(undo.rookFromX, zy, kEmpty);
    }
  }
  EnPassantFile = kNoEnPassant;
  if (std::abs(piece) == kPawn) {
    if (undo.to == kEmpty && zx != x) {
      undo.enPassant = true;
      undo.capturedY = zy == 2 ? 3 : 4;
      undo.captured = Board(zx, undo.capturedY);
      Put(zx, undo.capturedY, kEmpty);
    }
    if (std::abs(y - zy) == 2) EnPassantFile = zx;
    if (zy == 0) Put(x, y, -kQueen);
    if (zy == 7) Put(x, y, kQueen);
  }
  // The piece now on (x, y) moves: after a promotion the queen (and, on a
  // board no game produces, whatever a castling rook put there).
  Put(zx, zy, Board(x, y));
  Put(x, y, kEmpty);
  return undo;
}

void EngineBoard::TakeBack(const MoveUndo& undo) {
  // Every saved value is the square's content before the move, so the order
  // of the restores does not matter even where squares coincide.
  if (undo.enPassant) Put(undo.zx, undo.capturedY, undo.captured);
  if (undo.castled) {
    Put(undo.rookFromX, undo.zy, undo.rookFrom);
    Put(undo.rookToX, undo.zy, undo.rookTo);
  }
  Put(undo.zx, undo.zy, undo.to);
  Put(undo.x, undo.y, undo.from);
  CastleRights = undo.rights;
  EnPassantFile = undo.enPassantFile;
}

}  // namespace zv::engines
