#pragma once
// Making army objects from the army names of the army combinations
// ("human-ridu" in "playable.txt": White's army, "-", Black's army).
#include <memory>
#include <string>

#include "figures/army_object.h"

namespace zv {

// FHuman for "human", FRidu for "ridu" (any letter case); empty for any
// other name. The object is empty until its GameType is set.
std::unique_ptr<ArmyObject> MakeArmy(const std::string& armyName);

// The data set an army of a combination loads: its own army, "-", the
// opposing army ("human-ridu" gives White "human-ridu" and Black
// "ridu-human").
std::string DataSetName(const std::string& ownArmy, const std::string& opposingArmy);

}  // namespace zv
