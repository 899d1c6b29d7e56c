// The generator itself: it writes the same four files every time (the game
// folder holds exactly what it makes), and it says so when it cannot write.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace armytest {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

int RunGenerator(const std::string& arguments) {
  return WEXITSTATUS(std::system((std::string(ZV_ARMYGEN) + " " + arguments + " 2>/dev/null").c_str()));
}

TEST(Generator, WritesTheGameFoldersFilesAgainByteForByte) {
  std::string pattern = (fs::temp_directory_path() / "zv_armygen_XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path folder = pattern;
  ASSERT_EQ(RunGenerator(folder.string()), 0);
  for (const char* name : {"human-human.dat", "human-ridu.dat", "ridu-human.dat", "ridu-ridu.dat"}) {
    SCOPED_TRACE(name);
    const std::string made = Bytes(folder / name);
    EXPECT_GT(made.size(), 100000u);
    EXPECT_TRUE(made == Bytes(fs::path(ZV_GAME_DIR) / name));
  }
  // Nothing half-written is left behind.
  for (const auto& entry : fs::directory_iterator(folder)) EXPECT_EQ(entry.path().extension(), ".dat");
  fs::remove_all(folder);
}

TEST(Generator, FailsLoudlyWhenItCannotWrite) {
  EXPECT_EQ(RunGenerator(""), 2);
  EXPECT_EQ(RunGenerator("/nonexistent-folder/for/army/data"), 1);
}

}  // namespace
}  // namespace armytest
