// Settings kept from one run to the next: what a player sets through the
// menus comes back at the next start; a settings file with bad lines costs
// those lines only, never the start.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "chess/option_text.h"
#include "input/mouse.h"
#include "text/text.h"
#include "shell_fixture.h"

namespace {

class KeptSettings : public ShellFolderTest {
 protected:
  // The game of the next start, with its own log.
  std::unique_ptr<Form1> NextStart(const std::string& log) {
    auto next = std::make_unique<Form1>(platform, [this](zv::LogFile&) {
      return std::make_unique<FakeLink>(calls);
    });
    next->LogBook().Open(log);
    return next;
  }
  const std::string settings = "config/zorvane/settings.txt";
};

TEST_F(KeptSettings, WhatIsSetComesBackAtTheNextStart) {
  Form1& f = MakeForm();
  const std::pair<const char*, float> set[] = {
      {"gamespeed", 0.0f},         {"MouseSensitivity", 1.0f},   {"whitesqr", 2},
      {"borderindex", 3},          {"usemouseforcamera", 0},     {"showsymbols", -1},
      {"rules", -1},               {"armycombinations", 1},      {"soundvolume", 0.3f},
      {"AdvancedWhiteEngineOptions_SearchDepth", 0.75f}};
  for (const auto& [key, value] : set) f.SetSetting(key, value);
  ASSERT_TRUE(std::filesystem::exists(settings));

  const std::string written = ReadFile(settings);
  calls.clear();
  std::unique_ptr<Form1> next = NextStart("test2.txt");
  next->ResetOptions();
  next->RestoreSettings();
  for (const auto& [key, value] : set) {
    if (std::string(key).rfind("Advanced", 0) == 0) continue;  // the fake engine answers 0.25
    EXPECT_NEAR(next->GetSetting(key), value, 1e-6) << key;
  }
  EXPECT_NE(std::find(calls.begin(), calls.end(), "Options let SearchDepth=0.750000"), calls.end());
  EXPECT_EQ(next->ArmyCombinationApplied, 1) << "the kept armies are on the board";
  EXPECT_EQ(ReadFile(settings), written) << "setting what was kept does not write it again";
}

TEST_F(KeptSettings, BadLinesAreLoggedAndSkipped) {
  MakeForm();
  std::filesystem::create_directories("config/zorvane");
  WriteFile(settings, "whitesqr=1\ngarbage\nblacksqr=99\ngamespeed=1e999\nborderindex=2\n");
  std::unique_ptr<Form1> next = NextStart("test2.txt");
  next->RestoreSettings();
  EXPECT_EQ(next->GetSetting("whitesqr"), 1);
  EXPECT_EQ(next->GetSetting("borderindex"), 2);
  EXPECT_EQ(next->GetSetting("blacksqr"), 0) << "no such choice: refused";
  next.reset();
  const std::string log = ReadFile("test2.txt");
  const std::string path = std::filesystem::absolute(settings).string();
  for (const std::string& line :
       {"Settings: " + path + ", line 2: \"garbage\" has no \"=\"; skipped",
        "Settings: " + path + ", line 4: the value \"1e999\" is no finite number; skipped",
        std::string("SetSetting blacksqr: blackfields.txt has no choice 99")})
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
}

// Each engine keeps its own options: a side that changes its engine starts
// the new program with that engine's options (none yet: the defaults it
// announces), gets the old engine's back when it returns to it, and the next
// start gives each engine of each side its own.
TEST_F(KeptSettings, EachEngineKeepsItsOwnOptions) {
  WriteFile("engines.txt", "standard\r\nostrel\r\nkelvar\r\nstockfish\r\n");
  Form1& f = MakeForm();
  White().optionsText = "searchdepth=.125";
  f.SetSetting("blackengineindex", 1);  // Ostrel
  Black().optionsText = "searchdepth=.375";  // as Ostrel answers after the slider
  f.SetSetting("AdvancedBlackEngineOptions_searchdepth", 0.375f);
  calls.clear();
  f.SetSetting("blackengineindex", 3);  // Stockfish
  EXPECT_EQ(Black().optionsText, "") << "not Ostrel's depth";
  const auto at = [&](const std::string& call) { return std::find(calls.begin(), calls.end(), call); };
  EXPECT_LT(at("OptionsText "), at("OpenEngine -1 -1")) << "given before the program starts";
  Black().optionsText = "searchdepth=0 movetime=.1";
  f.SetSetting("AdvancedBlackEngineOptions_movetime", 0.5f);
  f.SetSetting("blackengineindex", 1);
  EXPECT_EQ(Black().optionsText, "searchdepth=.375");
  f.SetSetting("blackengineindex", 3);
  EXPECT_EQ(Black().optionsText, "searchdepth=0 movetime=.1");
  EXPECT_EQ(White().optionsText, "searchdepth=.125") << "White's engine is not touched";
  f.SetSetting("blackengineindex", 1);
  const std::string written = ReadFile(settings);
  for (const char* line : {"advancedblackengineoptions.ostrel_searchdepth=", "advancedblackengineoptions.stockfish_movetime="})
    EXPECT_NE(zv::LowerText(written).find(line), std::string::npos) << line << "\n" << written;

  calls.clear();
  std::unique_ptr<Form1> next = NextStart("test2.txt");
  next->RestoreSettings();
  auto& black = static_cast<FakeLink&>(*next->Spieler2.Engine);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "Options let searchdepth=0.375000"), calls.end())
      << "Ostrel plays Black: its depth goes to its link";
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.find("movetime") != std::string::npos; }), 0)
      << "Stockfish's options wait for Stockfish";
  EXPECT_NEAR(next->GetSetting("advancedblackengineoptions.stockfish_movetime"), 0.5, 1e-6);
  next->SetSetting("blackengineindex", 3);
  EXPECT_NEAR(zv::OptionValue(black.optionsText, "movetime"), 0.5, 1e-6) << black.optionsText;
}

// A benchmark runs on the defaults and leaves the player's settings as they
// were, also the sides it sets to the computer for its own game.
TEST_F(KeptSettings, ABenchmarkNeitherReadsNorWritesThem) {
  MakeForm();
  std::filesystem::create_directories("config/zorvane");
  WriteFile(settings, "whitesqr=1\n");
  std::unique_ptr<Form1> bench = NextStart("test2.txt");
  bench->KeepNoPlayerFiles();
  bench->RestoreSettings();
  EXPECT_EQ(bench->GetSetting("whitesqr"), 0);
  bench->SetSetting("whiteplayer", 1);
  EXPECT_EQ(ReadFile(settings), "whitesqr=1\n");
}

}  // namespace
