// Settings files mutated from one the game writes, and made of random bytes.
// Reading one never throws: every line is a setting or a warning naming the
// file and the line; what is read is a finite value under a key the file can
// hold, and writing it and reading it again gives the same settings without
// a warning. Every run also goes through a real file: read, one setting
// changed, written, read back.
#include <cmath>
#include <filesystem>

#include "platform/settings_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

namespace fs = std::filesystem;
using SettingsFuzz = fuzz::FuzzFolder;
using zv::SettingsFile;

std::string GameSettings() {
  return SettingsFile::Text({{"gamespeed", 0.25}, {"mousesensitivity", 0.5}, {"whitesqr", 2},
                             {"blacksqr", 1}, {"armycombinations", 3}, {"usemouseforcamera", -1},
                             {"AdvancedWhiteEngineOptions_SearchDepth", 0.7142857142857143},
                             {"soundvolume", -0.125}, {"showsymbols", -1}, {"rules", 0}});
}

TEST_F(SettingsFuzz, SettingsFilesAreReadLineByLine) {
  std::mt19937 random = fuzz::Random();
  const std::string seed = GameSettings();
  const int runs = fuzz::Runs(3000);
  const std::string path = (folder_ / "settings.txt").string();
  int kept = 0;
  for (int run = 0; run < runs; ++run) {
    const std::string input = fuzz::Below(random, 10) == 0 ? fuzz::RandomBytes(random, 400)
                                                           : fuzz::Mutate(seed, random, 16 * 1024);
    try {
      std::vector<std::string> warnings;
      const std::vector<SettingsFile::Setting> settings = SettingsFile::Parse(input, "fuzz.txt", warnings);
      for (const std::string& warning : warnings)
        if (warning.rfind("fuzz.txt, line ", 0) != 0)
          FAIL() << fuzz::Failure("settings", run, input, "a warning without file and line: " + warning);
      for (const auto& [key, value] : settings)
        if (!std::isfinite(value) || key.empty() || key.find_first_of("=#\n\r") != std::string::npos)
          FAIL() << fuzz::Failure("settings", run, input, "a setting the file cannot hold: " + key);
      std::vector<std::string> again;
      if (SettingsFile::Parse(SettingsFile::Text(settings), "again.txt", again) != settings || !again.empty())
        FAIL() << fuzz::Failure("settings", run, input, "written and read back, the settings differ");
      kept += static_cast<int>(!settings.empty());

      if (run % 8 == 0) {
        fuzz::WriteFile(path, input);
        SettingsFile file(path);
        file.Load();
        if (file.Set("gamespeed", run) != "")
          FAIL() << fuzz::Failure("settings", run, input, "the file could not be written");
        SettingsFile back(path);
        if (!back.Load().empty() || back.Settings() != file.Settings())
          FAIL() << fuzz::Failure("settings", run, input, "the file written reads back otherwise");
      }
    } catch (const std::exception& e) {
      FAIL() << fuzz::Failure("settings", run, input, std::string("unexpected error: ") + e.what());
    }
  }
  EXPECT_GT(kept, runs / 2) << "of " << runs;
}

}  // namespace
