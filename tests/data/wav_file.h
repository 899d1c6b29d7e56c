#pragma once
// A strict reader of PCM WAV files for the data checks: walks the RIFF
// chunks, checks the format and returns the samples, so a truncated or
// mislabelled file fails here rather than as silence in the game.

#include <filesystem>
#include <vector>

namespace datacheck {

struct WavSound {
  int channels = 0, sampleRate = 0, bitsPerSample = 0;
  std::vector<float> samples;  // interleaved, -1..1

  double Seconds() const {
    return channels && sampleRate ? double(samples.size()) / channels / sampleRate : 0;
  }
};

// Throws std::runtime_error naming the file and the fault.
WavSound ReadWav(const std::filesystem::path& file);

}  // namespace datacheck
