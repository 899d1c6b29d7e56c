// Kelvar: the simplest engine. Standard's root, but below the root it looks
// only at captures and at moves of pawns on the second and seventh ranks,
// values material alone and adds no noise.
#pragma once

#include "engines/board/search_module.h"

namespace zv::engines {

class KelvarSearch : public SearchModule {
public:
  std::string OptionWidgets() const override;
  int FindMove(bool whiteToMove) override;

  // The value of the move for the side that makes it (SearchSide).
  double EvaluateMove(int x, int y, int zx, int zy, int depth);
  // Material only, from side's point of view.
  double Evaluate(int side) const;
};

}  // namespace zv::engines
