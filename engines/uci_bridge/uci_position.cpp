#include "engines/uci_bridge/uci_position.h"

#include <algorithm>
#include <cstdlib>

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

std::string Fen(const EngineBoard& board, int side) {
  static const char kLetters[] = ".pnbrqk";
  std::string fen;
  for (int y = 7; y >= 0; --y) {
    int empty = 0;
    for (int x = 0; x < 8; ++x) {
      const int piece = board.Board(x, y);
      if (piece == kEmpty) {
        ++empty;
        continue;
      }
      if (empty) fen += static_cast<char>('0' + empty), empty = 0;
      const char letter = kLetters[std::abs(piece)];
      fen += piece > 0 ? static_cast<char>(letter - 'a' + 'A') : letter;
    }
    if (empty) fen += static_cast<char>('0' + empty);
    if (y) fen += '/';
  }
  fen += side == kWhite ? " w " : " b ";

  std::string castling;
  for (int owner : {kWhite, kBlack}) {
    const int rank = owner == kWhite ? 0 : 7;
    const bool king = board.Board(4, rank) == kKing * owner;
    auto right = [&](int wing, int rookX, char letter) {
      if (king && board.CastleRights(owner, wing) && board.Board(rookX, rank) == kRook * owner)
        castling += owner == kWhite ? static_cast<char>(letter - 'a' + 'A') : letter;
    };
    right(kKingSide, 7, 'k');
    right(kQueenSide, 0, 'q');
  }
  fen += castling.empty() ? "-" : castling;

  // The square behind a pawn of the other side that has just advanced two
  // ranks, when a pawn of `side` stands beside it.
  std::string enPassant = "-";
  const int file = board.EnPassantFile;
  if (file >= 0 && file < 8) {
    const int pawnRank = side == kWhite ? 4 : 3, behind = side == kWhite ? 5 : 2;
    const bool advanced = board.Board(file, pawnRank) == -kPawn * side &&
                          board.Board(file, behind) == kEmpty;
    const bool taker = board.Board(file - 1, pawnRank) == kPawn * side ||
                       board.Board(file + 1, pawnRank) == kPawn * side;
    if (advanced && taker) enPassant = UciSquare(file, behind);
  }
  return fen + " " + enPassant + " 0 1";
}

std::string UciPositionProblem(const EngineBoard& board, int side) {
  int kings[2] = {0, 0}, pieces[2] = {0, 0}, pawns[2] = {0, 0};
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y) {
      const int piece = board.Board(x, y);
      if (piece == kEmpty) continue;
      if (piece < -kKing || piece > kKing) return "a square holds no piece code";
      const int owner = piece > 0 ? 0 : 1;
      ++pieces[owner];
      if (std::abs(piece) == kKing) ++kings[owner];
      if (std::abs(piece) == kPawn) {
        ++pawns[owner];
        if (y == 0 || y == 7) return "a pawn stands on the first or last rank";
      }
    }
  for (int owner : {0, 1}) {
    if (kings[owner] != 1) return "a side has not exactly one king";
    if (pieces[owner] > 16 || pawns[owner] > 8) return "a side has more pieces than a game can have";
  }
  if (InCheck(board.Board, -side)) return "the side not to move is in check";
  return "";
}

std::vector<int> AllowedMoves(EngineBoard& board, int side, RuleSet rules) {
  const int searchSide = board.SearchSide;
  board.SearchSide = side;
  std::vector<int> moves;
  ForEachAllowedMove(board, [&](int x, int y, int zx, int zy) {
    moves.push_back(protocol::MoveNumber(x, y, zx, zy));
    return true;
  });
  board.SearchSide = searchSide;

  if (rules == RuleSet::Standard) {
    // Queen-side castling by the standard rule: the squares between king and
    // rook empty, the king not in check and not passing or landing on an
    // attacked square; the b-file square may be attacked.
    const int rank = side == kWhite ? 0 : 7;
    const ChessBoard& b = board.Board;
    const int castle = protocol::MoveNumber(4, rank, 2, rank);
    if (board.CastleRights(side, kQueenSide) && b(4, rank) == kKing * side && b(0, rank) == kRook * side &&
        b(1, rank) == kEmpty && b(2, rank) == kEmpty && b(3, rank) == kEmpty && !InCheck(b, side) &&
        !IsAttacked(b, 2, rank, -side) && !IsAttacked(b, 3, rank, -side) &&
        std::find(moves.begin(), moves.end(), castle) == moves.end())
      moves.push_back(castle);
  }
  return moves;
}

}  // namespace zv::engines
