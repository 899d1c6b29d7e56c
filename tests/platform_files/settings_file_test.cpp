// The settings file: kept values come back exactly, bad lines are skipped
// with their file and line, and the file is only ever replaced whole.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "platform/settings_file.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using SettingsFileTest = TempFolderTest;
using zv::SettingsFile;

TEST_F(SettingsFileTest, ValuesComeBackExactlyInTheirOrder) {
  const std::string path = (folder_ / "config" / "zorvane" / "settings.txt").string();
  // The folders config/zorvane do not exist yet; the directory listing below shows Set makes them.
  SettingsFile kept(path);
  // A missing file gives no warnings and leaves the list empty.
  EXPECT_TRUE(kept.Load().empty()) << "a missing file gives the defaults without a word";
  EXPECT_TRUE(kept.Settings().empty());
  const SettingsFile::Setting values[] = {
      {"GameSpeed", 5.93718141057159e-09}, {"whitesqr", 3}, {"AdvancedWhiteEngineOptions_SearchDepth", 0.75},
      {"soundvolume", -0.1}, {"showsymbols", -1}, {"mousesensitivity", 1.0 / 3},
      {"tiny", std::numeric_limits<double>::denorm_min()}, {"huge", 1e300}};
  // Set returns an empty string on success and writes the file each time.
  for (const auto& [key, value] : values) EXPECT_EQ(kept.Set(key, value), "") << key;
  // "GAMESPEED" updates the first entry in place. The entry keeps its place and the name
  // "GameSpeed", which is why entry 0 reads back 0.5 under that name.
  EXPECT_EQ(kept.Set("GAMESPEED", 0.5), "") << "keys match in any letter case";
  // Set reports no error for NaN, yet the reloaded list below still holds only the eight values.
  EXPECT_EQ(kept.Set("nan", std::nan("")), "");

  SettingsFile again(path);
  EXPECT_TRUE(again.Load().empty());
  ASSERT_EQ(again.Settings().size(), std::size(values));
  for (std::size_t i = 0; i < std::size(values); ++i) {
    EXPECT_EQ(again.Settings()[i].first, values[i].first);
    // The number form writes rounding residue as 0.
    const double expected = i == 0 ? 0.5 : values[i].first == "tiny" ? 0 : values[i].second;
    EXPECT_EQ(again.Settings()[i].second, expected) << values[i].first;
    // The values held in memory equal the ones read back from the file, so Set keeps what a later
    // Load will give.
    EXPECT_EQ(kept.Settings()[i].second, expected) << values[i].first;
  }
  // Only the file itself is left in the folder: no temporary file.
  int files = 0;
  for (const auto& entry : fs::directory_iterator(folder_ / "config" / "zorvane")) {
    ++files;
    EXPECT_EQ(entry.path().filename(), "settings.txt");
  }
  EXPECT_EQ(files, 1);
}

TEST_F(SettingsFileTest, BadLinesAreSkippedWithFileAndLine) {
  // Lines are counted from 1. The "#" line and the line of spaces are skipped without a warning.
  // Spaces around key and value are dropped, and a "\r\n" end is accepted.
  Create("settings.txt",
         "# comment\n"
         "gamespeed=.25\n"
         "no equals sign\n"
         "whitesqr=two\n"
         "=3\n"
         "bad key=1\n"
         "blacksqr=nan\n"
         "groundsqr=inf\n"
         "\x01\xff=1\n"
         "borderindex=2\r\n"
         + std::string(2000, 'x') + "=1\n"
         "  \n"
         "gamespeed = .5 \n");
  SettingsFile kept((folder_ / "settings.txt").string());
  const std::vector<std::string> warnings = kept.Load();
  const std::string file = (folder_ / "settings.txt").string();
  const std::vector<std::string> expected = {
      file + ", line 3: \"no equals sign\" has no \"=\"; skipped",
      file + ", line 4: the value \"two\" is no finite number; skipped",
      file + ", line 5: the key is empty; skipped",
      file + ", line 6: the key \"bad key\" is not a key; skipped",
      file + ", line 7: the value \"nan\" is no finite number; skipped",
      file + ", line 8: the value \"inf\" is no finite number; skipped",
      file + ", line 9: the key \"\\x01\\xFF\" is not a key; skipped",
      file + ", line 11: the line is longer than 1024 characters; skipped",
  };
  EXPECT_EQ(warnings, expected);
  // Only two settings survive. gamespeed takes its last value but keeps the place where it first
  // appeared.
  EXPECT_EQ(kept.Settings(),
            (std::vector<SettingsFile::Setting>{{"gamespeed", 0.5}, {"borderindex", 2}}));
}

// A folder in place of the file, and a file over kMostBytes, each give one warning and an empty
// list.
TEST_F(SettingsFileTest, FilesThatAreNoSettingsGiveTheDefaults) {
  fs::create_directory("folder.txt");
  Create("big.txt", std::string(SettingsFile::kMostBytes + 1, '\n'));
  for (const char* name : {"folder.txt", "big.txt"}) {
    SettingsFile kept((folder_ / name).string());
    const std::vector<std::string> warnings = kept.Load();
    ASSERT_EQ(warnings.size(), 1u) << name;
    EXPECT_NE(warnings[0].find("the defaults are taken"), std::string::npos) << warnings[0];
    EXPECT_TRUE(kept.Settings().empty());
  }
}

// A folder the file cannot be written in: the reason comes back, the old
// file stays as it was and the setting is held for this run.
TEST_F(SettingsFileTest, UnwritableFolderKeepsTheOldFile) {
  // Root ignores the folder's permission bits, so the folder could not be made unwritable.
  if (geteuid() == 0) GTEST_SKIP() << "root writes in any folder";
  fs::create_directory("locked");
  Create("locked/settings.txt", "gamespeed=.25\n");
  // With mode 0500 the file can still be read, but nothing can be created in the folder. Set then
  // returns a non-empty reason while still holding the new value.
  chmod("locked", 0500);
  SettingsFile kept((folder_ / "locked" / "settings.txt").string());
  kept.Load();
  EXPECT_NE(kept.Set("gamespeed", 0.5), "");
  EXPECT_EQ(kept.Settings()[0].second, 0.5);
  // Write permission comes back so the file can be read here and the folder removed afterwards.
  chmod("locked", 0700);
  EXPECT_EQ(Contents("locked/settings.txt"), "gamespeed=.25\n");
}

// An absolute XDG_CONFIG_HOME gets "zorvane/settings.txt" appended. A relative one is ignored in
// favour of HOME/.config, which is checked only when HOME is absolute.
TEST(SettingsFilePath, FollowsTheConfigurationFolder) {
  const char* saved = std::getenv("XDG_CONFIG_HOME");
  const std::string before = saved ? saved : "";
  setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
  EXPECT_EQ(zv::SettingsFilePath(), "/tmp/cfg/zorvane/settings.txt");
  setenv("XDG_CONFIG_HOME", "relative", 1);
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') {
    EXPECT_EQ(zv::SettingsFilePath(), std::string(home) + "/.config/zorvane/settings.txt");
  }
  // The variable is put back as it was, or unset, so later tests see the environment unchanged.
  if (saved)
    setenv("XDG_CONFIG_HOME", before.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
