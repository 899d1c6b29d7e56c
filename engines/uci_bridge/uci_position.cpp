#include "engines/uci_bridge/uci_position.h"

#include <cstdlib>
#include <utility>

#include "chess/fen.h"

namespace zv::engines {

std::string UciSquare(int x, int y) {
  return {static_cast<char>('a' + x), static_cast<char>('1' + y)};
}

std::string UciMove(const EngineBoard& board, int move) {
  const auto [x, y, zx, zy] = protocol::DecodeMoveNumber(move);
  std::string text = UciSquare(x, y) + UciSquare(zx, zy);
  const int piece = board.Board(x, y);
  if ((piece == kPawn && zy == 7) || (piece == -kPawn && zy == 0)) text += 'q';
  return text;
}

Position ModelPosition(const EngineBoard& board, int side) {
  Position position;
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y) position.Put(x, y, board.Board(x, y));
  position.SetSideToMove(side);

  // The game's table may keep a right whose rook has been taken at home.
  CastleRights rights;
  for (int owner : {kWhite, kBlack}) {
    const int rank = owner == kWhite ? 0 : 7;
    const bool king = board.Board(4, rank) == kKing * owner;
    for (auto [wing, rookX] : {std::pair{kKingSide, 7}, std::pair{kQueenSide, 0}})
      rights(owner, wing) = king && board.CastleRights(owner, wing) && board.Board(rookX, rank) == kRook * owner;
  }
  position.SetRights(rights);

  // The file of a pawn of the other side that has just advanced two ranks,
  // when a pawn of `side` stands beside it.
  const int file = board.EnPassantFile;
  if (file >= 0 && file < 8) {
    const int pawnRank = side == kWhite ? 4 : 3, behind = side == kWhite ? 5 : 2;
    const bool advanced = board.Board(file, pawnRank) == -kPawn * side && board.Board(file, behind) == kEmpty;
    const bool taker = board.Board(file - 1, pawnRank) == kPawn * side || board.Board(file + 1, pawnRank) == kPawn * side;
    if (advanced && taker) position.SetEnPassantFile(static_cast<int16_t>(file));
  }
  return position;
}

std::string Fen(const EngineBoard& board, int side) { return ToFen(ModelPosition(board, side)); }

std::string UciPositionProblem(const EngineBoard& board, int side) {
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y)
      if (std::abs(board.Board(x, y)) > kKing) return "a square holds no piece code";
  // What the FEN reader refuses no engine can be asked about either.
  std::string error;
  if (!ReadFen(Fen(board, side), &error)) return error;
  return "";
}

std::vector<int> AllowedMoves(const EngineBoard& board, int side, RuleSet rules) {
  MoveList list;
  ModelPosition(board, side).LegalMoves(rules, list);
  std::vector<int> moves;
  for (const Move& move : list)
    if (move.promotion == kEmpty || move.promotion == kQueen)
      moves.push_back(protocol::MoveNumber(move.x, move.y, move.zx, move.zy));
  return moves;
}

}  // namespace zv::engines
