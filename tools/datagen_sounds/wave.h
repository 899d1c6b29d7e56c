#pragma once
// A mono sound in memory and its WAV file form (PCM, 16-bit, 22050 Hz).

#include <string>
#include <vector>

namespace datagen {

inline constexpr int kSampleRate = 22050;

struct Sound {
  std::vector<float> samples;  // -1..1

  explicit Sound(float seconds) : samples(size_t(seconds * kSampleRate), 0.0f) {}
  size_t Size() const { return samples.size(); }
  // Adds `other` into this sound starting at `at` seconds, times `gain`.
  void Mix(const Sound& other, float at, float gain = 1.0f);
  // Scales the sound so that its loudest sample has the value `peak` and
  // fades the first and last milliseconds so that it starts and ends silent.
  void Normalise(float peak);
};

// Writes a canonical 44-byte-header WAV; throws naming the file on failure.
void WriteWav(const Sound& sound, const std::string& path);

}  // namespace datagen
