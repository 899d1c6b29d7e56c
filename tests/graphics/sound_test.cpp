/*
 * Checks the mapping from volume level to amplitude, the silent NullAudio that still checks files,
 * and the program-wide LoadSound.
 */
#include <gtest/gtest.h>

#include "platform/sound.h"
#include "temp_folder.h"

namespace {

TEST(Sound, AttenuationMapsToAmplitude) {
  const std::pair<int32_t, double> cases[] = {
      {0, 1.0}, {-2000, 0.1}, {-600, 0.501}, {-10000, 0.0}, {500, 1.0}, {-20000, 0.0}};
  // The cases fit 10^(level/2000): -2000 gives 0.1 and -600 gives 0.501. -10000 gives 1e-5, which
  // is within tolerance of 0, and levels above 0 are capped at 1.
  for (auto [level, amplitude] : cases) EXPECT_NEAR(AmplitudeOfLevel(level), amplitude, 1e-3) << level;
}

TEST(Sound, NullAudioChecksFilesAndStaysSilent) {
  TempFolder folder;
  // The length is passed because the size field's zero bytes would end a plain C string after five
  // characters.
  folder.Text("click.wav", std::string("RIFF\x24\0\0\0WAVEfmt ", 16));
  folder.Text("text.wav", "just some text");
  NullAudio audio;
  // The file was written in lower case, so loading it as CLICK.wav works only if names are matched
  // without regard to case.
  SoundRef click = audio.LoadSound("CLICK.wav");
  ASSERT_NE(click, nullptr);
  click->Play();
  click->Play();
  EXPECT_EQ(static_cast<SilentSound&>(*click).Plays(), 2);
  click->SetVolume(-12000);
  // Volumes below -10000 are raised to -10000.
  EXPECT_EQ(click->GetVolume(), -10000);
  click->SetVolume(-1500);
  EXPECT_EQ(click->GetVolume(), -1500);

  for (const char* bad : {"missing.wav", "text.wav"}) {
    try {
      audio.LoadSound(bad);
      ADD_FAILURE() << bad;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(bad), std::string::npos) << e.what();
    }
  }
}

TEST(Sound, LoadSoundUsesTheNullAudioUntilOneIsSet) {
  TempFolder folder;
  folder.Text("a.wav", std::string("RIFF\x24\0\0\0WAVEfmt ", 16));
  EXPECT_FALSE(TheAudio().Audible());
  EXPECT_NE(LoadSound("a.wav"), nullptr);
}

}  // namespace
