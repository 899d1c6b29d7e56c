// Standard: a plain full-width minimax over every allowed move to a fixed
// depth with a material evaluation, and a little randomness so that moves of
// equal worth are not always played the same way.
#pragma once

#include "engines/board/search_module.h"

namespace zv::engines {

class StandardSearch : public SearchModule {
public:
  std::string OptionWidgets() const override;
  int FindMove(bool whiteToMove) override;

  // The value of the move for the side that makes it (SearchSide).
  double EvaluateMove(int x, int y, int zx, int zy, int depth);
  // Material, pawns worth a little more the further they stand from White's
  // back rank; from side's point of view.
  double Evaluate(int side) const;
};

// The root search Standard and Kelvar share: every allowed move of the side
// to move, judged by evaluateMove and a random factor of 0.95 to 1.05; the
// first of equal values stays. Reports progress for every target tried.
// A search told to stop answers the best move judged to the end so far, or,
// before the first one is judged, the move being judged (a stop only comes
// while a move is being looked at, so there is always one).
template <class EvaluateMoveAtDepth1>
int FindBestMoveByFactor(SearchModule& search, bool whiteToMove, EvaluateMoveAtDepth1&& evaluateMove) {
  EngineBoard& board = search.board;
  board.SearchSide = whiteToMove ? kWhite : kBlack;
  double best = -4000;
  int move = 0;
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y) {
      if (SignOf(board.Board(x, y)) != board.SearchSide) continue;
      const uint64_t allowed = board.AllowedTargets(x, y);
      for (int t = 0; t < 64; ++t) {
        const int number = 512 * x + 64 * y + t;
        search.WriteProgress(number / 4095.0);
        if (allowed >> t & 1) {
          const double value = evaluateMove(x, y, t >> 3, t & 7);
          if (board.StopFlag) return move != 0 ? move : number;  // value unfinished
          const double v = value * (0.95 + search.random.Next() / 10);
          if (v > best) best = v, move = number;
        }
      }
    }
  return move;
}

}  // namespace zv::engines
