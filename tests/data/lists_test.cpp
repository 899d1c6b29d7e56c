// The list files of the game folder that name programs and armies.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "game_folder.h"

namespace datacheck {
namespace {

namespace fs = std::filesystem;

// Line k of "engines.txt" names the program of engine index k in the
// folder "engines".
TEST(GameLists, EveryEngineProgramExists) {
  const auto lines = ReadLines(GameDir() / "engines.txt");
  EXPECT_EQ(lines, (std::vector<std::string>{"standard", "ostrel", "kelvar", "stockfish"}));
  for (const std::string& name : lines) {
    const fs::path program = fs::path(ZV_ENGINE_DIR) / name;
    EXPECT_TRUE(fs::exists(program) || fs::exists(program.string() + ".exe")) << program;
  }
}

// Each line of "playable.txt" is white army "-" black army; all four
// pairings are offered, and each army data file they need is there once the
// armies have been delivered.
TEST(GameLists, ArmyCombinationsPairKnownArmies) {
  const auto lines = ReadLines(GameDir() / "playable.txt");
  EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()),
            (std::set<std::string>{"human-ridu", "ridu-human", "human-human", "ridu-ridu"}));
  std::set<std::string> needed;
  for (const std::string& line : lines) {
    const size_t dash = line.find('-');
    ASSERT_NE(dash, std::string::npos) << line;
    const std::string white = Lower(line.substr(0, dash)), black = Lower(line.substr(dash + 1));
    for (const std::string& army : {white, black}) EXPECT_TRUE(army == "human" || army == "ridu") << line;
    needed.insert(white + "-" + black + ".dat");
    needed.insert(black + "-" + white + ".dat");
  }
  bool any = false;
  for (const std::string& file : needed) any = any || fs::exists(GameDir() / file);
  if (!any) GTEST_SKIP() << "no army data files in the game folder yet";
  for (const std::string& file : needed) EXPECT_TRUE(fs::exists(GameDir() / file)) << file;
}

}  // namespace
}  // namespace datacheck
