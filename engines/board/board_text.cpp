/*
 * Turns rank text into a protocol::Position, builds the start position from it, and counts a
 * side's allowed moves by loading a position into a fresh EngineBoard and running
 * ForEachAllowedMove.
 */
#include "engines/board/board_text.h"

#include "engines/board/engine_board.h"

#include <cctype>
#include <stdexcept>

namespace zv::engines {

protocol::Position PositionFromRanks(const std::string& ranks, bool castling, int enPassantFile) {
  static const std::string kLetters = ".pnbrqk";
  protocol::Position position;
  // Squares fill from (0, 7) rightward; after a rank's eighth square x wraps to 0 and y drops, so
  // a 65th square makes y negative and throws.
  int y = 7, x = 0;
  for (char c : ranks) {
    if (c == ' ' || c == '\n' || c == '/') continue;
    const size_t kind = kLetters.find(static_cast<char>(std::tolower(c)));
    if (kind == std::string::npos || y < 0) throw std::invalid_argument("bad board text");
    const int sign = std::isupper(static_cast<unsigned char>(c)) ? 1 : -1;
    position.squares[x][y] = static_cast<std::int8_t>(sign * static_cast<int>(kind));
    if (++x == 8) x = 0, --y;
  }
  for (auto& side : position.castling)
    for (bool& right : side) right = castling;
  position.enPassantFile = enPassantFile;
  return position;
}

protocol::Position StartPosition() {
  return PositionFromRanks(
      "rnbqkbnr pppppppp ........ ........ ........ ........ PPPPPPPP RNBQKBNR", true);
}

int CountAllowedMoves(const protocol::Position& position, int side) {
  EngineBoard board;
  board.LoadPosition(position);
  board.SearchSide = side;
  int count = 0;
  // The visitor always answers true, so every allowed move is counted.
  ForEachAllowedMove(board, [&](int, int, int, int) { return ++count > 0; });
  return count;
}

}  // namespace zv::engines
