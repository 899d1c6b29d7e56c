/*
 * Holds sounds as float samples, mixes and normalises them, and serialises them as 16-bit mono PCM
 * WAV. The whole file is built in a byte vector and written in one call. Normalise rescales to the
 * peak and fades the edges, so anything mixed in afterwards is covered by neither.
 */
#include "tools/datagen_sounds/wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace datagen {

void Sound::Mix(const Sound& other, float at, float gain) {
  // Negative start times clamp to 0, and samples of `other` past this sound's end are dropped; for
  // example, at = 1.0 starts at sample 22050.
  const size_t start = size_t(std::max(0.0f, at) * kSampleRate);
  for (size_t i = 0; i < other.Size() && start + i < Size(); ++i)
    samples[start + i] += other.samples[i] * gain;
}

void Sound::Normalise(float peak) {
  float loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  // A silent sound is left unscaled, which avoids dividing by zero.
  if (loudest > 0)
    for (float& s : samples) s *= peak / loudest;
  // 22050 / 500 gives 44 samples; the Size()/2 cap keeps the two fades from overlapping on very
  // short sounds.
  const size_t fade = std::min(Size() / 2, size_t(kSampleRate / 500));  // 2 ms
  for (size_t i = 0; i < fade; ++i) {
    const float f = float(i) / fade;
    samples[i] *= f;
    samples[Size() - 1 - i] *= f;
  }
}

namespace {

void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

}  // namespace

void WriteWav(const Sound& sound, const std::string& path) {
  const uint32_t data_size = uint32_t(sound.Size() * 2);
  std::vector<uint8_t> out;
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size counts everything after this field: the 36 remaining header bytes plus the
  // sample data.
  PutLe(out, 36 + data_size, 4);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutLe(out, 16, 4);               // format chunk size
  PutLe(out, 1, 2);                // PCM
  PutLe(out, 1, 2);                // mono
  PutLe(out, kSampleRate, 4);
  PutLe(out, kSampleRate * 2, 4);  // bytes per second
  PutLe(out, 2, 2);                // bytes per frame
  PutLe(out, 16, 2);               // bits per sample
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  PutLe(out, data_size, 4);
  for (float s : sound.samples) {
    // Clamped, then scaled to ±32767; for example, 0.5 gives lround(16383.5) = 16384.
    const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    PutLe(out, uint32_t(int16_t(v)) & 0xFFFF, 2);
  }
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
  // The stream state catches both a failed open and a failed write.
  if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace datagen
