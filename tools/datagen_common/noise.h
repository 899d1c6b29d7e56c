#pragma once
// Deterministic randomness for the generators: the same seed gives the same
// pictures and sounds on every machine, so the data never changes by chance.

#include <cstdint>

namespace datagen {

// SplitMix64: small, fast and fully specified (unlike std distributions).
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint64_t Next();
  float Uniform();                    // [0, 1)
  float Range(float lo, float hi);    // [lo, hi)
  int Int(int lo, int hi);            // lo..hi inclusive

 private:
  uint64_t state_;
};

// Hash of a lattice point to [0, 1).
float LatticeValue(int x, int y, uint32_t seed);

// Smooth value noise in [0, 1) over a lattice that repeats every `period`
// cells in both directions, so a picture sampled over one period tiles.
float ValueNoise(float x, float y, int period, uint32_t seed);

// Sum of `octaves` layers of value noise, each of twice the frequency and
// `gain` times the weight of the one before, normalised to [0, 1).
// x and y are in cells of the first layer; the result repeats every `period`.
float Fbm(float x, float y, int period, int octaves, float gain, uint32_t seed);

}  // namespace datagen
