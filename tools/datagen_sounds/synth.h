#pragma once
// Building blocks of the sound effects: a resonant filter, noise and
// envelopes. All of them are deterministic.

#include <cstdint>

#include "tools/datagen_common/noise.h"

namespace datagen {

// A second-order filter (the usual "cookbook" biquad) whose frequency may
// change from sample to sample.
class Biquad {
 public:
  enum class Kind { kLowPass, kHighPass, kBandPass };
  Biquad(Kind kind, float q) : kind_(kind), q_(q) {}
  float Process(float in, float frequency);

 private:
  Kind kind_;
  float q_;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// White noise in -1..1.
class Noise {
 public:
  explicit Noise(uint64_t seed) : rng_(seed) {}
  float Next() { return rng_.Uniform() * 2 - 1; }

 private:
  Rng rng_;
};

// Envelope with an attack of `attack` seconds and an exponential decay
// with time constant `decay`, at time t seconds.
float AttackDecay(float t, float attack, float decay);

}  // namespace datagen
