// The generators are deterministic: run again, they write exactly the files
// the game folder holds, so the data never changes by chance between builds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "game_folder.h"

namespace datacheck {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(DataGenerators, RunAgainWriteTheSameFiles) {
  std::string pattern = (fs::temp_directory_path() / "zv_datagen_XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  const std::string quoted = "'" + dir.string() + "'";
  ASSERT_EQ(std::system((std::string(ZV_DATAGEN_TEXTURES) + " " + quoted).c_str()), 0);
  ASSERT_EQ(std::system((std::string(ZV_DATAGEN_SOUNDS) + " " + quoted).c_str()), 0);
  ASSERT_EQ(std::system((std::string(ZV_DATAGEN_FONT) + " '" + (dir / "letter.bmp").string() + "'").c_str()), 0);
  int compared = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    SCOPED_TRACE(entry.path().filename().string());
    EXPECT_EQ(Bytes(entry.path()), Bytes(GameDir() / entry.path().filename()));
    ++compared;
  }
  EXPECT_GT(compared, 40);
  fs::remove_all(dir);
}

// A generator that cannot write its output says so and fails.
TEST(DataGenerators, UnwritableOutputFailsWithAMessage) {
  const std::string missing = "/nonexistent-zorvane-folder";
  EXPECT_NE(std::system((std::string(ZV_DATAGEN_TEXTURES) + " " + missing + " 2>/dev/null").c_str()), 0);
  EXPECT_NE(std::system((std::string(ZV_DATAGEN_SOUNDS) + " " + missing + " 2>/dev/null").c_str()), 0);
  EXPECT_NE(std::system((std::string(ZV_DATAGEN_FONT) + " " + missing + "/letter.bmp 2>/dev/null").c_str()), 0);
}

}  // namespace
}  // namespace datacheck
