// The fast form of the legality test: the targets a piece can reach by how
// it moves, then the king-safety trial for just those.
#include <cstdlib>

#include "engines/board/engine_board.h"

namespace zv::engines {
namespace {

inline uint64_t Bit(int x, int y) { return uint64_t{1} << (8 * x + y); }

// A target is open unless it holds a piece of the mover's own side.
inline bool Open(int16_t mover, int16_t target) { return mover * target <= 0; }

constexpr int kKnightJumps[8][2] = {{2, 1}, {2, -1}, {-2, 1}, {-2, -1},
                                    {1, 2}, {1, -2}, {-1, 2}, {-1, -2}};
constexpr int kStraight[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr int kDiagonal[4][2] = {{1, 1}, {-1, -1}, {-1, 1}, {1, -1}};

uint64_t Slide(const ChessBoard& board, int x, int y, int16_t mover, const int (&rays)[4][2]) {
  uint64_t targets = 0;
  for (const auto& ray : rays) {
    int tx = x + ray[0], ty = y + ray[1];
    while (OnBoard(tx, ty)) {
      const int16_t target = board(tx, ty);
      if (target == kEmpty) {
        targets |= Bit(tx, ty);
      } else {
        if (Open(mover, target)) targets |= Bit(tx, ty);
        break;
      }
      tx += ray[0], ty += ray[1];
    }
  }
  return targets;
}

}  // namespace

// Targets that fit how the piece moves (the referee's MoveFitsPiece), with
// castling decided here as well, since it needs no trial of its own.
uint64_t EngineBoard::ReachableTargets(int x, int y, int piece) {
  const int side = SignOf(piece);
  uint64_t targets = 0;
  switch (std::abs(piece)) {
    case kPawn: {
      const int ahead = y + side;
      if (ahead < 0 || ahead > 7) break;
      if (Board(x, ahead) == kEmpty) {
        targets |= Bit(x, ahead);
        const int start = side > 0 ? 1 : 6;
        if (y == start && Board(x, ahead + side) == kEmpty) targets |= Bit(x, ahead + side);
      }
      const int passedRank = side > 0 ? 5 : 2;
      for (int zx = x - 1; zx <= x + 1; zx += 2) {
        if (zx < 0 || zx > 7) continue;
        const int16_t target = Board(zx, ahead);
        if (!Open(piece, target)) continue;
        if (target != kEmpty || (zx == EnPassantFile && ahead == passedRank)) targets |= Bit(zx, ahead);
      }
      break;
    }
    case kKnight:
      for (const auto& jump : kKnightJumps) {
        const int zx = x + jump[0], zy = y + jump[1];
        if (OnBoard(zx, zy) && Open(piece, Board(zx, zy))) targets |= Bit(zx, zy);
      }
      break;
    case kBishop:
      targets = Slide(Board, x, y, piece, kDiagonal);
      break;
    case kRook:
      targets = Slide(Board, x, y, piece, kStraight);
      break;
    case kQueen:
      targets = Slide(Board, x, y, piece, kStraight) | Slide(Board, x, y, piece, kDiagonal);
      break;
    case kKing:
      for (int zx = x - 1; zx <= x + 1; ++zx)
        for (int zy = y - 1; zy <= y + 1; ++zy)
          if ((zx != x || zy != y) && OnBoard(zx, zy) && Open(piece, Board(zx, zy)))
            targets |= Bit(zx, zy);
      if (x + 2 <= 7 && Open(piece, Board(x + 2, y)) && CanCastle(Board, CastleRights, side, kKingSide))
        targets |= Bit(x + 2, y);
      if (x - 2 >= 0 && Open(piece, Board(x - 2, y)) && CanCastle(Board, CastleRights, side, kQueenSide))
        targets |= Bit(x - 2, y);
      break;
    default:
      break;
  }
  return targets;
}

// Plays the move for a moment, as the referee's trial does (the rook of a
// castling move, the pawn taken en passant, no promotion), and answers
// whether SearchSide's king on (kingX, kingY) is then safe. A king square
// off the board means "look for the king", as InCheck does.
bool EngineBoard::KingSafeAfter(int x, int y, int zx, int zy, int kingX, int kingY) {
  ChessBoard& b = Board;
  const int16_t piece = b(x, y), target = b(zx, zy);
  bool castled = false, enPassant = false;
  int rookFromX = 0, rookToX = 0, capturedY = 0;
  int16_t rookFrom = 0, rookTo = 0, captured = 0;
  if (std::abs(piece) == kKing && std::abs(zx - x) == 2) {
    castled = true;
    rookFromX = zx < x ? 0 : 7;
    rookToX = zx < x ? 3 : 5;
    rookFrom = b(rookFromX, zy);
    rookTo = b(rookToX, zy);
    b(rookToX, zy) = rookFrom;
    b(rookFromX, zy) = kEmpty;
  }
  if (std::abs(piece) == kPawn && target == kEmpty && zx != x) {
    enPassant = true;
    capturedY = zy == 2 ? 3 : 4;
    captured = b(zx, capturedY);
    b(zx, capturedY) = kEmpty;
  }
  // The piece now on (x, y) moves (a castling rook may have landed there).
  b(zx, zy) = b(x, y);
  b(x, y) = kEmpty;
  // Unusual trials (anything that may move or remove a king but the king's
  // own step) look for the king afresh.
  const bool safe = (castled || enPassant || !OnBoard(kingX, kingY))
                        ? !InCheck(b, SearchSide)
                        : !IsAttacked(b, kingX, kingY, -SearchSide);
  // Back in reverse order, each square to what it held before its change.
  if (enPassant) b(zx, capturedY) = captured;
  if (castled) {
    b(rookToX, zy) = rookTo;
    b(rookFromX, zy) = rookFrom;
  }
  b(zx, zy) = target;
  b(x, y) = piece;
  return safe;
}

EngineBoard::KingWatch EngineBoard::WatchKing() {
  KingWatch king;
  const int side = SearchSide > 0 ? 0 : 1;
  if (kings_[side] == 1 && kingX_[side] >= 0) {
    king.count = 1;
    king.x = kingX_[side], king.y = kingY_[side];
    king.inCheck = IsAttacked(Board, king.x, king.y, -SearchSide);
    return king;
  }
  // Several kings, or one whose square went unrecorded: look for it as
  // InCheck does, the first in the scan counting.
  const int16_t code = kKing * SearchSide;
  for (int kx = 0; kx < 8; ++kx)
    for (int ky = 0; ky < 8; ++ky)
      if (Board(kx, ky) == code && king.count++ == 0) king.x = kx, king.y = ky;
  if (king.count == 1) kingX_[side] = king.x, kingY_[side] = king.y;
  king.inCheck = king.count > 0 && InCheck(Board, SearchSide);
  return king;
}

uint64_t EngineBoard::AllowedTargets(int x, int y) { return AllowedTargets(x, y, WatchKing()); }

uint64_t EngineBoard::AllowedTargets(int x, int y, const KingWatch& king) {
  if (StopFlag || !OnBoard(x, y)) return 0;
  const int16_t piece = Board(x, y);
  if (SignOf(piece) != SearchSide) return 0;
  uint64_t reachable = ReachableTargets(x, y, piece);
  if (!reachable || king.count == 0) return reachable;  // no king, never in check

  const bool kingMoves = piece == kKing * SearchSide;
  uint64_t allowed = 0, toTry = reachable;
  if (king.count == 1 && !king.inCheck && !kingMoves) {
    // A piece off every line through its king cannot uncover an attack on
    // it, and no move of it can create one: only a pawn taking en passant
    // (which removes a second piece) still needs the trial.
    const int dx = x - king.x, dy = y - king.y;
    if (dx != 0 && dy != 0 && dx != dy && dx != -dy) {
      toTry = 0;
      if (std::abs(piece) == kPawn)
        for (uint64_t rest = reachable; rest; rest &= rest - 1) {
          const int t = __builtin_ctzll(rest);
          if ((t >> 3) != x && Board(t >> 3, t & 7) == kEmpty) toTry |= uint64_t{1} << t;
        }
      allowed = reachable & ~toTry;
    }
  }

  const int kingX = king.count == 1 ? king.x : -1, kingY = king.count == 1 ? king.y : -1;
  for (uint64_t rest = toTry; rest; rest &= rest - 1) {
    const int t = __builtin_ctzll(rest);
    const int zx = t >> 3, zy = t & 7;
    const bool safe = kingMoves && king.count == 1 ? KingSafeAfter(x, y, zx, zy, zx, zy)
                                                   : KingSafeAfter(x, y, zx, zy, kingX, kingY);
    if (safe) allowed |= uint64_t{1} << t;
  }
  return allowed;
}

}  // namespace zv::engines
