// The random numbers of the engine programs: uniform draws in [0, 1).
//
// Seeded from the clock, so the engines vary their play; when the
// environment variable ZORVANE_SEED is set, from its value instead, so that
// the same seed, position and options give the same move.
#pragma once

#include <cstdint>
#include <string>

namespace zv::engines {

class RandomSource {
public:
  explicit RandomSource(uint64_t seed = 0) { Seed(seed); }

  void Seed(uint64_t seed) { state_ = seed; }
  // ZORVANE_SEED when set (any text; a number is taken as it stands),
  // else the clock.
  void SeedFromEnvironmentOrClock();

  // The next draw r, 0 <= r < 1.
  double Next() {
    // splitmix64: small, fast and the same on every machine.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;
  }

private:
  uint64_t state_ = 0;
};

// The seed a ZORVANE_SEED text stands for: its number when it is one,
// else a hash of the text.
uint64_t SeedFromText(const std::string& text);

}  // namespace zv::engines
