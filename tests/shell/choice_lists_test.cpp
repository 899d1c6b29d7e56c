// The game's lists of choices checked together at start: every fault named
// with its list file and line, and no choice beyond a data list.
#include <gtest/gtest.h>

#include <filesystem>

#include "menu/menu_error.h"
#include "shell/choice_lists.h"
#include "shell_fixture.h"

namespace {

using ChoiceLists = ShellFolderTest;

TEST_F(ChoiceLists, BadListsAreNamedWithFileAndLine) {
  struct Case {
    const char* file;
    const char* text;  // nullptr: the file is removed
    const char* message;
  };
  const Case cases[] = {
      {"names_whitefields.txt", "A\nB\nC\nD\nE\n",
       "names_whitefields.txt: has 5 entries, whitefields.txt has 4"},
      {"whitefields.txt", "square.bmp\nnothing.bmp\nsquare.bmp\nsquare.bmp\n",
       "whitefields.txt:2: the picture \"nothing.bmp\" does not exist"},
      {"grounds.txt", "square.bmp\nsquare.bmp\nplayable.txt\nsquare.bmp\n",
       "grounds.txt:3: \"playable.txt\" is no readable picture"},
      {"blackfields.txt", "square.bmp\n\nsquare.bmp\nsquare.bmp\n", "blackfields.txt:2: the entry is empty"},
      {"names_borders.txt", nullptr, "names_borders.txt: file not found"},
      {"playable.txt", "human-ridu\nhuman-nobody\n", "playable.txt:2: \"nobody\" names no army"},
      {"playable.txt", "human-ridu\n-1\n", "playable.txt:2: \"\" names no army"},
      {"playable.txt", "garbage\nridu-human\n", "playable.txt:1: \"garbage\" is no army combination"},
      {"playable.txt", "human-ridu\nhuman-human\n",
       "playable.txt:2: the army data file \"human-human.dat\" does not exist"},
      {"playable.txt", "human-ridu\n\x01\xff-" "ridu\n", "playable.txt:2: \"\\x01\\xFF\" names no army"},
      {"engines.txt", "\n\n", "engines.txt: the list has no entry"},
  };
  for (const Case& c : cases) {
    const std::string before = ReadFile(c.file);
    if (c.text)
      WriteFile(c.file, c.text);
    else
      std::filesystem::remove(c.file);
    try {
      CheckChoiceLists();
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const MenuFileError& e) {
      EXPECT_EQ(std::string(e.what()).find(c.message), 0u) << e.what();
    }
    WriteFile(c.file, before);
  }
  EXPECT_NO_THROW(CheckChoiceLists()) << "the lists as the test folder has them";
}

// A bad list stops the start with its message, before any engine starts.
TEST_F(ChoiceLists, StartStopsOnABadList) {
  Form1& f = MakeForm();
  WriteFile("playable.txt", "human-ridu\nridu\n");
  try {
    f.StartUp();
    ADD_FAILURE() << "started";
  } catch (const MenuFileError& e) {
    EXPECT_STREQ(e.what(), "playable.txt:2: \"ridu\" is no army combination (white-black, as human-ridu)");
  }
  EXPECT_TRUE(calls.empty());
}

// A choice beyond a data list is refused, whatever sets it (a menu with a
// longer names list, a settings file); the choice made before stays.
TEST_F(ChoiceLists, NoChoiceBeyondTheDataList) {
  Form1& f = MakeForm();
  f.SetSetting("whitesqr", 2);
  f.SetSetting("whitesqr", 4);
  f.SetSetting("whitesqr", -1);
  EXPECT_EQ(f.GetSetting("whitesqr"), 2);
  f.SetSetting("armycombinations", 2);
  EXPECT_EQ(f.ArmyCombination, 0);
  const std::vector<std::string> log = LogTexts();
  EXPECT_NE(std::find(log.begin(), log.end(), "SetSetting whitesqr: whitefields.txt has no choice 4"),
            log.end());
}

// An entry that names no army is an error of the list, never an empty board.
TEST_F(ChoiceLists, ArmyChoiceNamingNoArmyIsAnError) {
  Form1& f = MakeForm();
  WriteFile("playable.txt", "human-ridu\nridu-nobody\n");
  f.ArmyCombination = 1;
  try {
    f.ExecuteCommand("ChkArmyChange");
    ADD_FAILURE() << "no error";
  } catch (const MenuFileError& e) {
    EXPECT_EQ(std::string(e.what()).find("playable.txt:2: \"ridu-nobody\" names no army combination"), 0u)
        << e.what();
  }
}

}  // namespace
