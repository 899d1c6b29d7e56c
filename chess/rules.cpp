// The shared rule functions: paths, attacks, check, castling and the
// legality of one move.
#include "chess/rules.h"

#include <cstdlib>

namespace zv {

// Walks from b toward a; each step is the sign of the coordinate difference, so rows, columns and
// diagonals all work. From (0, 0) to (0, 5) there are 4 steps, reading (0, 1) to (0, 4).
// Neighbouring squares give 0 steps, and nothing is read.
bool PathBlocked(const ChessBoard& board, int ax, int ay, int bx, int by) {
  const int stepX = SignOf(ax - bx);
  const int stepY = SignOf(ay - by);
  const int steps = (ax != bx ? std::abs(ax - bx) : std::abs(ay - by)) - 1;
  for (int i = 1; i <= steps; ++i)
    if (board(bx + i * stepX, by + i * stepY) != kEmpty) return true;
  return false;
}

// Looks outward from the target square for each kind of attacker in turn, so no piece list is
// needed.
bool IsAttacked(const ChessBoard& board, int x, int y, int bySide) {
  static constexpr int kKnightJumps[8][2] = {{2, 1}, {2, -1}, {-2, 1}, {-2, -1},
                                             {1, 2}, {1, -2}, {-1, 2}, {-1, -2}};
  const int knight = kKnight * bySide;
  for (const auto& jump : kKnightJumps)
    if (board(x + jump[0], y + jump[1]) == knight) return true;

  const int pawn = kPawn * bySide;
  // A White pawn (bySide 1) attacks from rank y - 1 and a Black one from y + 1, one file to either
  // side.
  if (board(x - 1, y - bySide) == pawn || board(x + 1, y - bySide) == pawn) return true;

  const int king = kKing * bySide;
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if ((dx || dy) && board(x + dx, y + dy) == king) return true;

  // The eight rays, straight ones first; each stops at its first piece.
  static constexpr int kRays[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1},
                                      {1, 1}, {-1, -1}, {-1, 1}, {1, -1}};
  const int queen = kQueen * bySide;
  for (int r = 0; r < 8; ++r) {
    // Rays 0 to 3 are straight and look for a rook, 4 to 7 diagonal for a bishop; a queen counts
    // on both. Empty cells, the margin included, let a ray run on to distance 7.
    const int slider = (r < 4 ? kRook : kBishop) * bySide;
    for (int distance = 1; distance <= 7; ++distance) {
      const int piece = board(x + distance * kRays[r][0], y + distance * kRays[r][1]);
      if (piece == kEmpty) continue;
      if (piece == slider || piece == queen) return true;
      break;
    }
  }
  return false;
}

bool InCheck(const ChessBoard& board, int side) {
  const int king = kKing * side;
  // Stops at the first king of side it finds.
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y)
      if (board(x, y) == king) return IsAttacked(board, x, y, -side);
  return false;
}

bool CanCastle(const ChessBoard& board, const CastleRights& rights, int side, int wing, RuleSet rules) {
  if (wing != kKingSide && wing != kQueenSide) return true;
  // The king's own square is covered by the check test; the loop covers the squares between king
  // and rook.
  if (!rights(side, wing) || InCheck(board, side)) return false;
  const int rank = side > 0 ? 0 : 7;
  const int first = wing == kKingSide ? 5 : 1;
  const int last = wing == kKingSide ? 6 : 3;
  for (int x = first; x <= last; ++x) {
    if (board(x, rank) != kEmpty) return false;
    const bool kingPasses = x != 1 || rules == RuleSet::Own;
    if (kingPasses && IsAttacked(board, x, rank, -side)) return false;
  }
  return true;
}

namespace {

bool PawnMoveFits(const ChessBoard& board, int enPassantFile, int side, int x, int y, int zx, int zy) {
  const int dx = zx - x;
  // Black from y 6 to y 4 gives (4 - 6) * -1 = 2.
  const int forward = (zy - y) * side;  // ranks gained in the pawn's direction
  if (std::abs(dx) > 1 || forward < 1 || forward > 2) return false;
  if (dx == 0) {
    // The square just ahead must be empty for either push length; for a one-step push it is the
    // target itself.
    if (board(zx, y + side) != kEmpty) return false;
    // A two-step push starts only from rank 1 for White or rank 6 for Black.
    if (forward == 2) return y == (side > 0 ? 1 : 6) && board(zx, zy) == kEmpty;
    return true;
  }
  if (forward != 1) return false;
  // A diagonal step needs a piece to take (own pieces were refused by MoveFitsPiece) or the
  // en-passant file on rank 5 for White or rank 2 for Black; kNoEnPassant, 8, matches no file.
  return board(zx, zy) != kEmpty || (zx == enPassantFile && zy == (side > 0 ? 5 : 2));
}

}  // namespace

bool MoveFitsPiece(const ChessBoard& board, const CastleRights& rights, int enPassantFile,
                   int x, int y, int zx, int zy, RuleSet rules) {
  if (x == zx && y == zy) return false;
  const int piece = board(x, y);
  // Equal signs on origin and target mean an own piece; an empty target gives 0 and passes.
  if (piece * board(zx, zy) > 0) return false;
  const int side = SignOf(piece);
  const int dx = zx - x, dy = zy - y;
  const int adx = std::abs(dx), ady = std::abs(dy);
  switch (std::abs(piece)) {
    case kPawn:
      return PawnMoveFits(board, enPassantFile, side, x, y, zx, zy);
    case kKnight:
      // Only the jumps (1, 2) and (2, 1) in any direction pass.
      return adx < 3 && ady < 3 && adx + ady == 3;
    case kBishop:
      return adx == ady && !PathBlocked(board, zx, zy, x, y);
    case kRook:
      return dx * dy == 0 && !PathBlocked(board, zx, zy, x, y);
    case kQueen:
      return (dx * dy == 0 || adx == ady) && !PathBlocked(board, zx, zy, x, y);
    case kKing:
      if (adx <= 1 && ady <= 1) return true;
      if (adx != 2 || dy != 0) return false;
      // A king step of two files along its rank is taken as castling, with the wing given by the
      // direction.
      return CanCastle(board, rights, side, dx < 0 ? kQueenSide : kKingSide, rules);
    default:
      return false;
  }
}

bool LeavesKingSafe(ChessBoard& board, int x, int y, int zx, int zy) {
  const int piece = board(x, y);
  const int side = SignOf(piece);
  // The squares the trial touches, saved to be put back afterwards.
  struct Saved {
    int x, y;
    int16_t piece;
  } saved[6];
  int count = 0;
  auto save = [&](int sx, int sy) { saved[count++] = {sx, sy, board(sx, sy)}; };
  auto move = [&](int fx, int fy, int tx, int ty) {
    board(tx, ty) = board(fx, fy);
    board(fx, fy) = kEmpty;
  };

  save(x, y);
  save(zx, zy);
  if (std::abs(piece) == kKing && std::abs(zx - x) == 2) {
    const int rookFrom = zx < x ? 0 : 7, rookTo = zx < x ? 3 : 5;
    save(rookFrom, zy);
    save(rookTo, zy);
    // The rook is moved first, so the check test sees it on its new square.
    move(rookFrom, zy, rookTo, zy);
  }
  // A pawn moving diagonally onto an empty square takes en passant. The taken pawn stands behind
  // the target: on rank 3 when landing on rank 2, otherwise on rank 4.
  if (std::abs(piece) == kPawn && board(zx, zy) == kEmpty && zx != x) {
    const int capturedRank = zy == 2 ? 3 : 4;
    save(zx, capturedRank);
    board(zx, capturedRank) = kEmpty;
  }
  move(x, y, zx, zy);
  const bool safe = !InCheck(board, side);
  // Squares are restored in the reverse order of saving, so each one gets the value it had before
  // the trial.
  for (int i = count - 1; i >= 0; --i) board(saved[i].x, saved[i].y) = saved[i].piece;
  return safe;
}

bool MoveAllowedOn(ChessBoard& board, const CastleRights& rights, int enPassantFile,
                   int x, int y, int zx, int zy, RuleSet rules) {
  // Refusing off-board squares first keeps every later read and write within the board and its
  // margin.
  if (!OnBoard(x, y) || !OnBoard(zx, zy)) return false;
  // LeavesKingSafe runs only on a move that fits the piece; it does not test the move's shape
  // itself.
  return MoveFitsPiece(board, rights, enPassantFile, x, y, zx, zy, rules) && LeavesKingSafe(board, x, y, zx, zy);
}

}  // namespace zv
