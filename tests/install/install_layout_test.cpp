// `cmake --install` (what `make install` runs) into a temporary DESTDIR:
// the command, the complete game folder, the desktop entry and the icons.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "install_fixture.h"
#include "shell/game_folder.h"

namespace fs = std::filesystem;

namespace {

uint32_t BigEndian(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

}  // namespace

TEST(Install, LaysOutTheGameTheCommandTheDesktopEntryAndTheIcons) {
  TempTree tree;
  std::string output;
  const fs::path prefix = InstallInto(tree.Path() / "stage", output);
  ASSERT_FALSE(prefix.empty()) << output;

  // bin/zorvane: a relative link to the program of the game folder.
  const fs::path game = prefix / "lib/zorvane";
  ASSERT_TRUE(fs::is_symlink(prefix / "bin/zorvane"));
  EXPECT_EQ(fs::read_symlink(prefix / "bin/zorvane"), "../lib/zorvane/zorvane");
  EXPECT_TRUE(fs::equivalent(prefix / "bin/zorvane", game / "zorvane"));

  // The game folder holds what the build's holds, apart from files a run
  // writes, and the mark of an installed copy.
  const fs::path built = fs::path(ZV_BUILD_DIR) / "game";
  int files = 0;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(built)) {
    if (e.is_directory() || IsWrittenFile(e.path().filename().string())) continue;
    const fs::path installed = game / fs::relative(e.path(), built);
    ASSERT_TRUE(fs::exists(installed)) << installed;
    EXPECT_EQ(fs::file_size(installed), fs::file_size(e.path())) << installed;
    ++files;
  }
  EXPECT_GT(files, 50);
  for (const char* program : {"zorvane", "engines/standard", "engines/ostrel", "engines/kelvar", "engines/stockfish"})
    EXPECT_NE(fs::status(game / program).permissions() & fs::perms::others_exec, fs::perms::none) << program;
  EXPECT_TRUE(fs::exists(game / "engines/stockfish.uci"));
  EXPECT_TRUE(fs::exists(game / kInstalledMark));
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(game))
    EXPECT_FALSE(IsWrittenFile(e.path().filename().string())) << e.path();

  // The desktop entry starts the installed command and shows the icon.
  const fs::path entry = prefix / "share/applications/zorvane.desktop";
  const std::string desktop = FileText(entry);
  EXPECT_NE(desktop.find("\nExec=/usr/local/bin/zorvane\n"), std::string::npos) << desktop;
  EXPECT_NE(desktop.find("\nIcon=zorvane\n"), std::string::npos);
  EXPECT_NE(desktop.find("\nCategories=Game;BoardGame;\n"), std::string::npos);
  if (std::system("command -v desktop-file-validate > /dev/null") == 0) {
    EXPECT_EQ(std::system(("desktop-file-validate '" + entry.string() + "'").c_str()), 0);
  }

  // The icons: PNG pictures with transparency at each size of the theme.
  for (int size : {48, 128, 256}) {
    const std::string edge = std::to_string(size);
    const std::string png = FileText(prefix / "share/icons/hicolor" / (edge + "x" + edge) / "apps/zorvane.png");
    ASSERT_GT(png.size(), 33u) << size;
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_EQ(BigEndian(png, 16), static_cast<uint32_t>(size));
    EXPECT_EQ(BigEndian(png, 20), static_cast<uint32_t>(size));
    EXPECT_EQ(png[25], 6) << "RGBA";
  }
  EXPECT_TRUE(fs::exists(prefix / "share/doc/zorvane/README.md"));
}
