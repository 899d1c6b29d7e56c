// The search board of an engine program.
//
// Each engine program keeps its own copy of the position and decides move
// legality with the referee's rules (chess/rules.h), so every move it
// proposes is one the game accepts. There is no move list: wherever a search
// looks at the moves of a side it runs over the squares x outer, y inner, and
// for every piece of that side over the 64 targets zx outer, zy inner. All
// tie-breaks of the searches follow from this order.
//
// MoveAllowed is the plain legality test of one pair of squares. The searches
// use AllowedTargets instead, which finds the same moves of one piece at once
// by looking only at the squares the piece can reach; its targets, read in
// ascending bit order (bit 8zx + zy), are exactly the targets for which
// MoveAllowed holds, in the enumeration order.
#pragma once

#include <cstdint>
#include <functional>

#include "chess/protocol.h"
#include "chess/rules.h"

namespace zv::engines {

// Everything needed to take a move back.
struct MoveUndo {
  int x, y, zx, zy;
  int16_t from, to;
  CastleRights rights;
  int enPassantFile;
  bool castled;            // the rook moved as well
  int rookFromX, rookToX;  // on rank zy
  int16_t rookFrom, rookTo;
  bool enPassant;          // a pawn was taken en passant
  int capturedY;
  int16_t captured;
};

class EngineBoard {
public:
  ChessBoard Board;
  ::zv::CastleRights CastleRights;
  int EnPassantFile = kNoEnPassant;
  // The side whose move is looked at at the current point of the search.
  int SearchSide = kWhite;
  // Half-moves to look ahead, at least 1.
  int SearchDepth = 1;
  // Set while the engine is held (or is to end); every search gives up then.
  bool StopFlag = false;
  // Asked by MakeMove every kStopPollInterval moves, and by searches that
  // wait, whether the search is to stop now (the host reads the signal file:
  // hold record, heartbeat); a yes sets StopFlag. So a search of any depth
  // notices a hold within a fraction of a millisecond of search time.
  std::function<bool()> StopPoll;
  static constexpr uint64_t kStopPollInterval = 4096;
  // Asks StopPoll now; answers StopFlag.
  bool PollStop() {
    if (!StopFlag && StopPoll && StopPoll()) StopFlag = true;
    return StopFlag;
  }

  // Squares [x][y], the castling transfer table and the en-passant file.
  void LoadPosition(const protocol::Position& position);

  // The legality test of the move (x, y) -> (zx, zy) of a piece of
  // SearchSide. Changes nothing.
  bool MoveAllowed(int x, int y, int zx, int zy);

  // Where SearchSide's king stands, found once for all pieces of a side.
  struct KingWatch {
    int x = -1, y = -1;
    int count = 0;         // kings of SearchSide on the board
    bool inCheck = false;  // the king is attacked now
  };
  KingWatch WatchKing();

  // The targets of the piece on (x, y) (a piece of SearchSide) for which
  // MoveAllowed holds, as bits 8zx + zy. The second form takes the king
  // found by WatchKing on the same board.
  uint64_t AllowedTargets(int x, int y);
  uint64_t AllowedTargets(int x, int y, const KingWatch& king);

  // True at the first allowed move of side in the enumeration order.
  bool HasLegalMove(int side);

  // Plays the move of SearchSide's piece for the search and takes it back.
  MoveUndo MakeMove(int x, int y, int zx, int zy);
  void TakeBack(const MoveUndo& undo);

  // Moves made so far (the positions a search has looked at).
  uint64_t MovesMade = 0;

  // Number of occupied squares, kept up to date by MakeMove and TakeBack.
  int OccupiedSquares() const { return occupied_; }
  // Material kept up to date the same way: White's pieces minus Black's
  // (pawn 10, knight 27, bishop 33, rook 50, queen 90, king 0), the sum of
  // the ranks of all pawns and the number of pawns, both colours together.
  // The evaluations are built from these in one exact step each.
  int Material() const { return material_; }
  int PawnRanks() const { return pawnRanks_; }
  int Pawns() const { return pawns_; }

private:
  void Put(int x, int y, int16_t piece);
  uint64_t ReachableTargets(int x, int y, int piece);
  bool KingSafeAfter(int x, int y, int zx, int zy, int kingX, int kingY);

  int occupied_ = 0;
  int material_ = 0;
  int pawnRanks_ = 0;
  int pawns_ = 0;
  // Kings per side [White, Black] and the square of a lone king (x -1 when
  // it has to be looked for).
  int kings_[2] = {0, 0};
  int kingX_[2] = {-1, -1}, kingY_[2] = {-1, -1};
};

// Calls visit(x, y, zx, zy) for every allowed move of SearchSide in the
// enumeration order, until visit answers false. False when it was stopped.
// visit may play moves as long as it takes them back.
template <class Visit>
bool ForEachAllowedMove(EngineBoard& board, Visit&& visit) {
  const EngineBoard::KingWatch king = board.WatchKing();
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y) {
      if (SignOf(board.Board(x, y)) != board.SearchSide) continue;
      for (uint64_t targets = board.AllowedTargets(x, y, king); targets; targets &= targets - 1) {
        const int t = __builtin_ctzll(targets);
        if (!visit(x, y, t >> 3, t & 7)) return false;
      }
    }
  return true;
}

}  // namespace zv::engines
