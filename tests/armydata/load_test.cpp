// The four army data files as the game loads them: through an army object
// of the right class, with every sound found and every step of every piece
// present in both variants.
#include <gtest/gtest.h>

#include <filesystem>

#include "figures/army_factory.h"
#include "tests/armydata/army_play.h"

namespace armytest {
namespace {

class Load : public ::testing::TestWithParam<std::string> {};

TEST_P(Load, EveryStepOfEveryPieceIsThereInTwoVariants) {
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(ZV_GAME_DIR);
  const std::string name = GetParam();
  std::unique_ptr<zv::ArmyObject> army = zv::MakeArmy(name.substr(0, name.find('-')));
  ASSERT_TRUE(army);
  EXPECT_NO_THROW(army->GameType(name));
  std::filesystem::current_path(previous);

  const zv::ArmyData& data = army->Data();
  EXPECT_TRUE(data.LoadWarnings.empty()) << data.LoadWarnings.front();
  EXPECT_GE(data.VariantCount, 2);
  EXPECT_GE(data.Sounds.size(), 9u);
  for (int piece = 0; piece < 6; ++piece) {
    SCOPED_TRACE(std::string("piece ") + "PHBRQK"[piece]);
    const zv::PieceSteps& steps = data.StepTable[piece];
    EXPECT_FALSE(steps.Stand.empty());
    for (int kind = 0; kind < zv::kStepKinds; ++kind) {
      const zv::StepKindInfo& info = zv::InfoOf(zv::StepKind(kind));
      ASSERT_EQ(int(steps.Lists[kind].size()), info.lists) << info.scriptName;
      for (int index = 0; index < info.lists; ++index)
        for (int number : {0, 1}) {
          const std::string content = data.SelectVariant(steps.Lists[kind][index], number);
          EXPECT_FALSE(content.empty()) << info.scriptName << "(" << index << ") variant " << number + 1;
        }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ArmyData, Load, ::testing::ValuesIn(DataSets()),
                         DataSetTestName());

}  // namespace
}  // namespace armytest
