// Move counting and coordinate notation over the referee.
#include "tools/perft/perft.h"

#include <cstdlib>

namespace zv {

// Sets the referee to its start position; sideToMove keeps its default, kWhite.
PerftPosition StartPosition() {
  PerftPosition position;
  position.referee.ResetField();
  return position;
}

// Tries every own piece against all 64 target squares, so one call makes up to 64 × 64 Erlaubt
// queries, and the moves come out ordered by origin file, then rank, then target.
std::vector<CoordinateMove> AllowedMoves(PerftPosition& position) {
  std::vector<CoordinateMove> moves;
  Referee& referee = position.referee;
  for (int16_t x = 0; x < 8; ++x)
    for (int16_t y = 0; y < 8; ++y) {
      if (SignOf(referee.Piece(x, y)) != position.sideToMove) continue;
      for (int16_t zx = 0; zx < 8; ++zx)
        for (int16_t zy = 0; zy < 8; ++zy)
          if (referee.Erlaubt(x, y, zx, zy)) moves.push_back({x, y, zx, zy});
    }
  return moves;
}

void PlayMove(PerftPosition& position, const CoordinateMove& move) {
  std::vector<int16_t> changed;
  int16_t moveVal = 0;
  // The changed squares and the move value DoMove reports are thrown away here.
  position.referee.DoMove(move.x, move.y, move.zx, move.zy, changed, moveVal);
  // The side to move is read back from the referee rather than flipped, so the referee stays the
  // one authority on turns.
  position.sideToMove = position.referee.GetSide();
}

namespace {

uint64_t Count(PerftPosition& position, int depth) {
  // Depth 0 counts the empty sequence, so the result is 1 even when the game is over.
  if (depth <= 0) return 1;
  if (position.referee.GameOver()) return 0;
  // The last ply only counts: no need to play the moves.
  const auto moves = AllowedMoves(position);
  if (depth == 1) return moves.size();
  uint64_t total = 0;
  for (const auto& move : moves) {
    // Each move is played on its own copy, so every sibling starts from the same position.
    PerftPosition next = position;
    PlayMove(next, move);
    total += Count(next, depth - 1);
  }
  return total;
}

}  // namespace

uint64_t CountMoveSequences(const PerftPosition& position, int depth) {
  // Count needs a mutable position, so it works on a copy and the caller's stays untouched.
  PerftPosition copy = position;
  return Count(copy, depth);
}

std::string MoveText(const PerftPosition& position, const CoordinateMove& move) {
  std::string text{char('a' + move.x), char('1' + move.y), char('a' + move.zx), char('1' + move.zy)};
  // For example, a pawn moving from (4,6) to (4,7) gives "e7e8q"; abs makes this hold for either
  // colour.
  if (std::abs(position.referee.Piece(move.x, move.y)) == kPawn && (move.zy == 0 || move.zy == 7)) text += 'q';
  return text;
}

std::optional<CoordinateMove> ParseMoveText(const std::string& text) {
  // A fifth character is checked but then ignored, so "e7e8", "e7e8q" and "e7e8Q" give the same
  // move.
  if (text.size() != 4 && !(text.size() == 5 && (text[4] == 'q' || text[4] == 'Q'))) return std::nullopt;
  auto file = [](char c) { return c >= 'a' && c <= 'h' ? c - 'a' : -1; };
  auto rank = [](char c) { return c >= '1' && c <= '8' ? c - '1' : -1; };
  const int x = file(text[0]), y = rank(text[1]), zx = file(text[2]), zy = rank(text[3]);
  // Any character outside a–h or 1–8 rejects the text, as in "i2e4".
  if (x < 0 || y < 0 || zx < 0 || zy < 0) return std::nullopt;
  return CoordinateMove{int16_t(x), int16_t(y), int16_t(zx), int16_t(zy)};
}

}  // namespace zv
