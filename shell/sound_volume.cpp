#include "shell/sound_volume.h"

#include <cmath>

int16_t WholeSetting(float v) {
  if (std::isnan(v)) return 0;
  double r = std::nearbyint(static_cast<double>(v));
  if (r > 32767) return 32767;
  if (r < -32768) return -32768;
  return static_cast<int16_t>(r);
}

float SoundVolume::Volume() const {
  if (NoSoundFlag) return 0;
  return (VolumeLevel + 2000) / 2000.0f;
}

void SoundVolume::Volume(float v) {
  // Held within what a sound can take: silent to full.
  int16_t level = WholeSetting(v * 2000 - 2000);
  VolumeLevel = level > 0 ? 0 : (level < -10000 ? -10000 : level);
}

float SoundVolume::NoSound() const { return NoSoundFlag ? -1.0f : 0.0f; }

void SoundVolume::NoSound(float v) {
  if (v != 0) {
    if (!NoSoundFlag) LevelBeforeSilence = VolumeLevel;
    NoSoundFlag = -1;
    VolumeLevel = -10000;
  } else {
    // Back on: the level chosen before switching off, but never quieter
    // than the slider's lowest setting.
    if (NoSoundFlag) VolumeLevel = LevelBeforeSilence;
    NoSoundFlag = 0;
    if (VolumeLevel < -2000) VolumeLevel = -2000;
  }
}

int32_t SoundVolume::VolumeLong() const { return NoSoundFlag ? -10000 : VolumeLevel; }
