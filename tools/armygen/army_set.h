#pragma once
// One army data file: every step of every piece of an army fighting a given
// opposing army, with the keyframes and sounds the steps use.
#include <string>

namespace armygen {

// ownArmy, opposingArmy: "human" or "ridu". Returns the file's text.
std::string MakeArmyDataFile(const std::string& ownArmy, const std::string& opposingArmy);

}  // namespace armygen
