// Sounds of the game folder: the menu click and every sound an army data
// file names decode as PCM WAV files with something to hear.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "game_folder.h"
#include "platform/sound.h"
#include "wav_file.h"

namespace datacheck {
namespace {

namespace fs = std::filesystem;

void ExpectPlayable(const fs::path& file) {
  SCOPED_TRACE(file.string());
  WavSound sound;
  ASSERT_NO_THROW(sound = ReadWav(file));
  EXPECT_GE(sound.sampleRate, 8000);
  EXPECT_LE(sound.sampleRate, 48000);
  EXPECT_GT(sound.Seconds(), 0.02);
  EXPECT_LT(sound.Seconds(), 3.0);  // effects, not music
  float peak = 0;
  for (float s : sound.samples) peak = std::max(peak, std::abs(s));
  EXPECT_GT(peak, 0.2f);   // audible
  EXPECT_LT(peak, 0.99f);  // not clipped
  // Starts and ends quietly, so playing it does not click.
  EXPECT_LT(std::abs(sound.samples.front()), 0.05f);
  EXPECT_LT(std::abs(sound.samples.back()), 0.05f);
  // The game's own loader takes it as well.
  NullAudio audio;
  EXPECT_NO_THROW(audio.LoadSound(file.string()));
}

// The sounds the data README promises; the army data files pick from them.
TEST(GameSounds, EveryNamedSoundIsPlayable) {
  for (const char* name : {"click.wav", "step.wav", "sword.wav", "blow.wav", "bow.wav", "swing.wav",
                           "groan.wav", "hiss.wav", "fall.wav", "fanfare.wav"})
    ExpectPlayable(GameDir() / name);
}

// Army data files (own army, "-", opposing army, ".dat") name their sounds
// in lines "$S[slot]=file", the file optionally in double quotes.
TEST(GameSounds, EverySoundOfTheArmyDataFilesIsPlayable) {
  int files = 0;
  for (const auto& entry : fs::directory_iterator(GameDir())) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".dat" || name.rfind("eng_", 0) == 0) continue;
    ++files;
    SCOPED_TRACE(name);
    const auto lines = ReadLines(entry.path());
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      if (line.size() < 3 || line[0] != '$' || line[1] != 'S' || line[2] != '[') continue;
      SCOPED_TRACE("line " + std::to_string(i + 1));
      const size_t eq = line.find('=');
      ASSERT_NE(eq, std::string::npos);
      std::string file = line.substr(eq + 1);
      file.erase(std::remove(file.begin(), file.end(), '"'), file.end());
      ExpectPlayable(GameDir() / file);
    }
  }
  if (files == 0) GTEST_SKIP() << "no army data files in the game folder yet";
}

}  // namespace
}  // namespace datacheck
