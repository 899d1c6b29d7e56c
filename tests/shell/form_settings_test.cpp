#include <gtest/gtest.h>

#include "shell_fixture.h"

namespace {

using FormSettings = ShellFolderTest;

TEST_F(FormSettings, MenuValuesRoundTrip) {
  Form1& f = MakeForm();
  struct Case {
    const char* key;
    float v;
  };
  const Case cases[] = {{"gamespeed", 0}, {"GameSpeed", 1},       {"gamespeed", 0.5f},
                        {"MouseSensitivity", 0.2f}, {"mousesensitivity", 1}, {"soundvolume", 0.25f},
                        {"whitesqr", 3}, {"BlackSqr", 2}, {"groundsqr", 1}};
  for (const Case& c : cases) {
    f.SetSetting(c.key, c.v);
    EXPECT_NEAR(f.GetSetting(c.key), c.v, 1e-5) << c.key;
  }
  // GetSetting returns the slider value 0 to 1 as set, while GameSpeed runs from 0.002 at 0 to
  // 0.018 at 1.
  f.SetSetting("gamespeed", 0);
  EXPECT_FLOAT_EQ(f.GameSpeed, 0.002f);
  f.SetSetting("gamespeed", 1);
  EXPECT_FLOAT_EQ(f.GameSpeed, 0.018f);
}

TEST_F(FormSettings, FlagsReadAsMinusOneAndUnknownKeysAreInert) {
  Form1& f = MakeForm();
  // Flag keys read -1 when set and 0 when clear; usemouseforcamera starts set.
  EXPECT_EQ(f.GetSetting("usemouseforcamera"), -1);
  f.SetSetting("UseMouseForMoves", 0);
  EXPECT_FALSE(f.MouseMoves);
  EXPECT_EQ(f.GetSetting("usemouseformoves"), 0);
  f.SetSetting("usemouseformoves", -1);
  EXPECT_TRUE(f.MouseMoves);
  EXPECT_EQ(f.GetSetting("nonsense"), 0);
  f.SetSetting("nonsense", 5);
  f.SetSetting("borderindex", 2);  // the walls are chosen like the squares
  EXPECT_EQ(f.GetSetting("borderindex"), 2);
}

TEST_F(FormSettings, NoSoundCheckBoxSilencesAndRestores) {
  Form1& f = MakeForm();
  EXPECT_EQ(f.GetSetting("nosound"), 0);  // a check box bound to it starts unticked
  f.SetSetting("soundvolume", 0.5f);
  f.SetSetting("nosound", 1);
  // With nosound set, the volume drops to -10000 and soundvolume reads 0; clearing nosound gives a
  // volume of -1000.
  EXPECT_EQ(f.Sound.VolumeLong(), -10000);
  EXPECT_EQ(f.GetSetting("soundvolume"), 0);
  EXPECT_EQ(f.GetSetting("nosound"), -1);
  f.SetSetting("nosound", 0);
  EXPECT_EQ(f.Sound.VolumeLong(), -1000);
}

TEST_F(FormSettings, ArmyChoiceWaitsForChkArmyChange) {
  Form1& f = MakeForm();
  f.ExecuteCommand("ChkArmyChange");
  EXPECT_EQ(f.GetSetting("armycombinations"), 0);
  ASSERT_TRUE(f.Spieler1.Figuren);
  EXPECT_EQ(f.Spieler1.Figuren->GameType(), "human-ridu");
  EXPECT_EQ(f.Spieler2.Figuren->GameType(), "ridu-human");
  f.SetSetting("armycombinations", 1);
  // The key reads back the combination in force, 0, until ChkArmyChange applies the pending 1 and
  // swaps the two armies' game types.
  EXPECT_EQ(f.GetSetting("armycombinations"), 0);  // the combination applied
  EXPECT_EQ(f.Spieler1.Figuren->GameType(), "human-ridu");
  f.ExecuteCommand("ChkArmyChange");
  EXPECT_EQ(f.GetSetting("armycombinations"), 1);
  EXPECT_EQ(f.Spieler1.Figuren->GameType(), "ridu-human");
  f.SetSetting("armycombinations", 7);  // beyond the list: both keep their armies
  f.ExecuteCommand("ChkArmyChange");
  EXPECT_EQ(f.Spieler1.Figuren->GameType(), "ridu-human");
}

TEST_F(FormSettings, EngineKeysReachTheLinkWithTheOptionCaseKept) {
  Form1& f = MakeForm();
  // The part after the first "_" goes to the engine link with its letter case kept. An index of
  // 2.4 reads back as 2, and changing the index closes engine 0, asks for the new engine's options
  // and opens it.
  EXPECT_NEAR(f.GetSetting("AdvancedWhiteEngineOptions_SearchDepth"), 0.25, 1e-6);
  f.SetSetting("advancedblackengineoptions_searchDepth", 0.5f);
  f.GetSetting("advancedwhiteengineoptions");  // no "_": the whole key is the option
  f.SetSetting("blackengineindex", 2.4f);
  EXPECT_EQ(f.GetSetting("blackengineindex"), 2);
  EXPECT_EQ(calls, (std::vector<std::string>{
                       "Options get SearchDepth", "Options let searchDepth=0.500000",
                       "Options get advancedwhiteengineoptions", "CloseEngine 0",
                       "OptionsText ",  // another engine: its own options, none yet
                       "EngineIndex 2", "OpenEngine -1 -1"}));
}

}  // namespace
