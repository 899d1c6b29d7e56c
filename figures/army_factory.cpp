/*
 * Turns an army name into the object that draws that army, and joins two army names into the name
 * of the data set an army loads.
 */
#include "figures/army_factory.h"

#include "figures/human.h"
#include "figures/ridu.h"
#include "text/text.h"

namespace zv {
std::unique_ptr<ArmyObject> MakeArmy(const std::string& armyName) {
  const std::string name = LowerText(TrimText(armyName));
  if (name == "human") return std::make_unique<FHuman>();
  if (name == "ridu") return std::make_unique<FRidu>();
  return nullptr;
}

std::string DataSetName(const std::string& ownArmy, const std::string& opposingArmy) {
  // Unlike MakeArmy, this does not lower the names, so their letter case carries into the data set
  // name.
  return TrimText(ownArmy) + "-" + TrimText(opposingArmy);
}

}  // namespace zv
