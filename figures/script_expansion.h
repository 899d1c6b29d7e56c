#pragma once
// Expansion of a move script: the steps from the first to the current one
// are looked up in the army's tables (in the move's variant) and joined into
// one text of sequence names and commands, which the script player replays
// from its start in every frame.
#include <string>

#include "figures/army_data.h"

namespace zv {

struct StepExpansion {
  std::string Script;     // all steps 0..SubState, joined by ","
  int EarlierFrames = 0;  // keyframes of the steps before SubState
};

// Throws ArmyDataError naming the army, piece and step when a step of the
// script has no list in the tables (unknown keyword, argument out of range,
// SubState beyond the script).
StepExpansion ExpandSteps(const ArmyData& army, int piece, const std::string& Commands,
                          int SubState, int Number);

}  // namespace zv
