#include "figures/army_factory.h"

#include <cctype>

#include "figures/human.h"
#include "figures/ridu.h"
#include "text/text.h"

namespace zv {
namespace {

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::unique_ptr<ArmyObject> MakeArmy(const std::string& armyName) {
  const std::string name = Lower(TrimText(armyName));
  if (name == "human") return std::make_unique<FHuman>();
  if (name == "ridu") return std::make_unique<FRidu>();
  return nullptr;
}

std::string DataSetName(const std::string& ownArmy, const std::string& opposingArmy) {
  return TrimText(ownArmy) + "-" + TrimText(opposingArmy);
}

}  // namespace zv
