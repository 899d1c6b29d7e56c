/*
 * Runs a second-order filter whose coefficients are recomputed from the requested frequency on
 * every sample. It also provides an envelope that rises linearly and then decays exponentially.
 */
#include "tools/datagen_sounds/synth.h"

#include <algorithm>
#include <cmath>

#include "tools/datagen_sounds/wave.h"

namespace datagen {

float Biquad::Process(float in, float frequency) {
  // Clamping keeps w between about 0.003 and 2.83 radians; for example, 1000 Hz gives w =
  // 2π·1000/22050 ≈ 0.285.
  const float w = 2 * 3.14159265f * std::clamp(frequency, 10.0f, kSampleRate * 0.45f) / kSampleRate;
  const float cw = std::cos(w), alpha = std::sin(w) / (2 * q_);
  float b0, b1, b2;
  switch (kind_) {
    case Kind::kLowPass:
      b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2;
      break;
    case Kind::kHighPass:
      b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2;
      break;
    default:
      b0 = alpha, b1 = 0, b2 = -alpha;
      break;
  }
  const float a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
  const float out = (b0 * in + b1 * x1_ + b2 * x2_ - a1 * y1_ - a2 * y2_) / a0;
  x2_ = x1_, x1_ = in, y2_ = y1_, y1_ = out;
  return out;
}

float AttackDecay(float t, float attack, float decay) {
  if (t < 0) return 0;
  // With an attack of 0 this ramp is skipped and the envelope starts at exp(0) = 1.
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

}  // namespace datagen
