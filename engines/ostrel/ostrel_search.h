// Ostrel: Standard made faster. A negamax search with alpha-beta cut-offs,
// scores for mate, stalemate and bare kings, no random noise in the values,
// and a random order in which its own pieces are tried at the root.
#pragma once

#include "engines/board/search_module.h"

namespace zv::engines {

class OstrelSearch : public SearchModule {
public:
  std::string OptionWidgets() const override;
  int FindMove(bool whiteToMove) override;

  // The value of the position after the move for the side that must answer
  // it, within the window (alpha, beta) of that side. Special is set when
  // the move takes en passant or mates.
  double EvaluateMove(int x, int y, int zx, int zy, int depth, double alpha, double beta,
                      bool& Special);
  // Material as Standard, each pawn half a point less.
  double Evaluate(int side) const;
};

}  // namespace zv::engines
