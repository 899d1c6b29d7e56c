#include "engines/standard/standard_search.h"

#include "text/text.h"

namespace zv::engines {

std::string StandardSearch::OptionWidgets() const {
  return "label:.05,.25,.4,.05,Calculation Depth" + CrLf() +
         "slider:.05,.3,.4,.1,slider.bmp,$X$_searchdepth" + CrLf() +
         "label:.05,.4,.4,.18,      1   2   3   4      "
         "#13#131 knows the rules#132 quick play#133 normal search#134 deep search";
}

int StandardSearch::FindMove(bool whiteToMove) {
  return FindBestMoveByFactor(*this, whiteToMove, [this](int x, int y, int zx, int zy) {
    return EvaluateMove(x, y, zx, zy, 1);
  });
}

double StandardSearch::EvaluateMove(int x, int y, int zx, int zy, int depth) {
  if (board.StopFlag) return 0;
  const MoveUndo undo = board.MakeMove(x, y, zx, zy);
  double value;
  if (depth < board.SearchDepth) {
    // The material value would be replaced by the replies' value; only its
    // random draw is kept, so the sequence of draws stays the same.
    random.Next();
    board.SearchSide = -board.SearchSide;
    double best = 3000;
    ForEachAllowedMove(board, [&](int ax, int ay, int azx, int azy) {
      const double v = -EvaluateMove(ax, ay, azx, azy, depth + 1);
      if (v < best) best = v;
      return !board.StopFlag;
    });
    board.SearchSide = -board.SearchSide;
    value = best + 0.1 - 0.2 * random.Next();
  } else {
    value = Evaluate(board.SearchSide) + 0.1 - 0.2 * random.Next();
  }
  board.TakeBack(undo);
  return value;
}

double StandardSearch::Evaluate(int side) const {
  // Each pawn adds its rank / 7 for either colour: (7 * material + ranks) / 7.
  const double sum = (7.0 * board.Material() + board.PawnRanks()) / 7.0;
  return side == kBlack ? -sum : sum;
}

}  // namespace zv::engines
