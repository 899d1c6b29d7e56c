/*
 * Scores moves for the Kelvar engine. FindMove hands each root move to the shared
 * FindBestMoveByFactor, valued by EvaluateMove at depth 1. EvaluateMove makes the move, recurses
 * over the other side's answers while below the search depth, and takes the minimum of their
 * negated values. At the depth limit it uses material alone. The board and SearchSide are restored
 * before it returns.
 */
#include "engines/kelvar/kelvar_search.h"

#include "engines/standard/standard_search.h"
#include "text/text.h"

namespace zv::engines {

std::string KelvarSearch::OptionWidgets() const {
  return "label:.05,.25,.4,.05,Calculation Depth" + CrLf() +
         "slider:.05,.3,.4,.1,slider.bmp,$X$_searchdepth" + CrLf() +
         "label:.05,.4,.4,.22,      1   2   3   4      "
         "#13#131 knows the rules and#13  how to hit#132 knows the rules#133 knows the rules; slowly"
         "#134 sleep well..." + CrLf() +
         "label:.55,.3,.4,.2,This engine is similar to#13an engine which I have#13made a few years ago;"
         "#13when I wrote my first#13chess programs. So it's a#13very slowly and stupid thing.";
}

int KelvarSearch::FindMove(bool whiteToMove) {
  return FindBestMoveByFactor(*this, whiteToMove, [this](int x, int y, int zx, int zy) {
    return EvaluateMove(x, y, zx, zy, 1);
  });
}

double KelvarSearch::EvaluateMove(int x, int y, int zx, int zy, int depth) {
  // A held search values every remaining move at 0 without touching the board.
  if (board.StopFlag) return 0;
  const MoveUndo undo = board.MakeMove(x, y, zx, zy);
  double value;
  if (depth < board.SearchDepth) {
    board.SearchSide = -board.SearchSide;
    const int answering = board.SearchSide;
    // If the answering side has no move worth a look, the move keeps this value of 3000.
    double best = 3000;
    // Only captures (targets holding a piece of the side that made the
    // move) and moves of pawns on the second and seventh ranks.
    uint64_t captures = 0;
    // Bit t stands for square (t >> 3, t & 7); for example, t = 13 is x 1, y 5.
    for (int t = 0; t < 64; ++t)
      if (SignOf(board.Board(t >> 3, t & 7)) == -answering) captures |= uint64_t{1} << t;
    const EngineBoard::KingWatch king = board.WatchKing();
    for (int ax = 0; ax < 8; ++ax)
      for (int ay = 0; ay < 8; ++ay) {
        const int piece = board.Board(ax, ay);
        if (SignOf(piece) != answering) continue;
        const bool pawnMove = (piece == kPawn || piece == -kPawn) && (ay == 1 || ay == 6);
        // A pawn on rank index 1 or 6 tries all its targets; every other piece tries captures
        // only.
        const uint64_t looked = pawnMove ? ~uint64_t{0} : captures;
        if (!looked) continue;
        for (uint64_t rest = board.AllowedTargets(ax, ay, king) & looked; rest; rest &= rest - 1) {
          // The lowest set bit is the next target, and rest &= rest - 1 clears it.
          const int t = __builtin_ctzll(rest);
          best = MinOf(best, -EvaluateMove(ax, ay, t >> 3, t & 7, depth + 1));
        }
      }
    // SearchSide is flipped back before TakeBack, so the caller sees it unchanged.
    board.SearchSide = -board.SearchSide;
    value = best;
  } else {
    value = Evaluate(board.SearchSide);
  }
  board.TakeBack(undo);
  return value;
}

double KelvarSearch::Evaluate(int side) const {
  // Material is counted from White's side and negated for Black.
  return side == kBlack ? -board.Material() : board.Material();
}

}  // namespace zv::engines
