/*
 * Checks two things. First, how a setting key splits into a lower-cased name and a rest. Second,
 * how the sound volume model turns a 0-to-1 volume into a level, switches sound off and back on,
 * and rounds and bounds whole settings.
 */
#include <gtest/gtest.h>

#include "shell/setting_key.h"
#include "shell/sound_volume.h"

namespace {

TEST(SettingKeys, NameIgnoresCaseAndRestKeepsIt) {
  struct Case {
    const char* key;
    const char* name;
    const char* rest;
  };
  // Only the first underscore splits, so "a_b_c" leaves "b_c". A key with no underscore gives the
  // whole key as both the lowered name and the unchanged rest.
  const Case cases[] = {
      {"GameSpeed", "gamespeed", "GameSpeed"},
      {"AdvancedWhiteEngineOptions_SearchDepth", "advancedwhiteengineoptions", "SearchDepth"},
      {"advancedwhiteengineoptions", "advancedwhiteengineoptions", "advancedwhiteengineoptions"},
      {"a_b_c", "a", "b_c"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SettingKey k = ResolveSettingKey(c.key);
    EXPECT_EQ(k.Name, c.name);
    EXPECT_EQ(k.Rest, c.rest);
  }
}

TEST(SoundVolumeModel, SwitchSilencesAndRestoresTheLastLevel) {
  SoundVolume s;
  EXPECT_EQ(s.Volume(), 1.0f);
  EXPECT_EQ(s.NoSound(), 0.0f);
  // The tested points (0.5 to -1000, 0.75 to -500, 1 to 0) all lie on level = (volume - 1) * 2000.
  s.Volume(0.5f);
  EXPECT_EQ(s.VolumeLevel, -1000);
  EXPECT_EQ(s.VolumeLong(), -1000);
  s.NoSound(1);
  EXPECT_EQ(s.NoSound(), -1.0f);
  EXPECT_EQ(s.VolumeLong(), -10000);
  EXPECT_EQ(s.Volume(), 0.0f);  // reads 0 while switched off
  s.NoSound(0);
  EXPECT_EQ(s.VolumeLevel, -1000);
  s.VolumeLevel = -8000;  // a level below the slider's range
  s.NoSound(1);
  s.NoSound(0);
  // Switching back on raises a level below -2000 to -2000.
  EXPECT_EQ(s.VolumeLevel, -2000);
  s.Volume(0.75f);
  s.NoSound(-1);  // a check box bound to a true flag
  s.NoSound(1);   // switching off twice keeps the level from before
  s.NoSound(0);
  EXPECT_EQ(s.VolumeLevel, -500);  // the last volume comes back
  EXPECT_EQ(s.VolumeLong(), -500);
}

TEST(SoundVolumeModel, LevelsStayWithinWhatASoundTakes) {
  SoundVolume s;
  // Volumes outside 0 to 1 end at the bounds 0 and -10000.
  s.Volume(3);
  EXPECT_EQ(s.VolumeLevel, 0);
  s.Volume(-10);
  EXPECT_EQ(s.VolumeLevel, -10000);
  // Halves round to the even neighbour, and results stop at the 16-bit signed bounds.
  EXPECT_EQ(WholeSetting(2.5f), 2);
  EXPECT_EQ(WholeSetting(3.5f), 4);
  EXPECT_EQ(WholeSetting(1e9f), 32767);
  EXPECT_EQ(WholeSetting(-1e9f), -32768);
}

}  // namespace
