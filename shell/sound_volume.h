#pragma once
// The game's sound volume and its switch. The level is kept in hundredths of
// a decibel of attenuation (0 full, -10000 silent); the menus see a volume of
// 0..1 that maps to -2000..0, and a switch that silences everything and, when
// turned back on, restores the level from before (at least -2000).

#include <cstdint>

class SoundVolume {
 public:
  int16_t VolumeLevel = 0;

  float Volume() const;     // 0..1, 0 while the sound is switched off
  void Volume(float v);     // sets the level from 0..1
  float NoSound() const;    // -1 while switched off, else 0
  void NoSound(float v);    // non-zero switches the sound off
  int32_t VolumeLong() const;  // the level every sound receives

 private:
  int16_t NoSoundFlag = 0;
  int16_t LevelBeforeSilence = 0;
};

// Nearest 16-bit integer of a menu value, halves to the even neighbour,
// held within the 16-bit range.
int16_t WholeSetting(float v);
