/*
 * Implements volume clamping, the conversion from attenuation to amplitude, the WAV header check
 * and the process-wide audio device switch. Loading goes through TheAudio, which returns an
 * installed device or a silent fallback. The fallback still runs CheckWavFile, so a bad file
 * throws either way.
 */
#include "platform/sound.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "platform/record_file_name.h"

void Sound::SetVolume(int32_t level) {
  volume_ = std::clamp(level, -10000, 0);
  VolumeChanged();
}

double AmplitudeOfLevel(int32_t level) {
  level = std::clamp(level, -10000, 0);
  // Full attenuation maps to exactly 0; otherwise the amplitude is 10^(level/2000), e.g. -2000
  // gives 0.1 and -6000 gives 0.001.
  if (level <= -10000) return 0.0;
  return std::pow(10.0, level / 2000.0);
}

std::string CheckWavFile(const std::string& file) {
  std::string path = zv::ResolveFileName(file);
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(file + ": cannot open the sound file");
  // Only the first 12 bytes are examined: "RIFF", a size field that is not checked, then "WAVE".
  char head[12] = {};
  in.read(head, sizeof head);
  if (in.gcount() != 12 || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0)
    throw std::runtime_error(file + ": not a WAV sound file");
  return path;
}

SoundRef NullAudio::LoadSound(const std::string& file) {
  CheckWavFile(file);
  return std::make_shared<SilentSound>(file);
}

namespace {
AudioDevice* currentAudio = nullptr;
}

AudioDevice& TheAudio() {
  static NullAudio nullAudio;
  return currentAudio ? *currentAudio : nullAudio;
}

void SetAudio(AudioDevice* audio) { currentAudio = audio; }

SoundRef LoadSound(const std::string& file) { return TheAudio().LoadSound(file); }
