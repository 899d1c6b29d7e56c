/*
 * Deterministic randomness and tileable noise: Rng mixes a stepped 64-bit state into each output,
 * LatticeValue hashes grid points, ValueNoise blends four of them, and Fbm sums layers of
 * ValueNoise.
 */
#include "tools/datagen_common/noise.h"

#include <cmath>

namespace datagen {

uint64_t Rng::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Takes the top 24 bits of Next over 2^24, so results are multiples of 2^-24 in [0, 1).
float Rng::Uniform() { return float(Next() >> 40) / float(1u << 24); }

float Rng::Range(float lo, float hi) { return lo + (hi - lo) * Uniform(); }

int Rng::Int(int lo, int hi) { return lo + int(Next() % uint64_t(hi - lo + 1)); }

float LatticeValue(int x, int y, uint32_t seed) {
  uint32_t h = uint32_t(x) * 0x8DA6B343u ^ uint32_t(y) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
  h ^= h >> 13;
  h *= 0x5BD1E995u;
  h ^= h >> 15;
  return float(h >> 8) / float(1u << 24);
}

namespace {

// C++ % keeps the sign of v, hence the second modulo: Wrap(-1, 8) is (-1 + 8) % 8 = 7.
int Wrap(int v, int period) { return ((v % period) + period) % period; }

float Smooth(float t) { return t * t * (3 - 2 * t); }

}  // namespace

float ValueNoise(float x, float y, int period, uint32_t seed) {
  const float fx = std::floor(x), fy = std::floor(y);
  const int x0 = Wrap(int(fx), period), y0 = Wrap(int(fy), period);
  // x1 and y1 wrap too, so the last column blends with column 0 and the noise tiles.
  const int x1 = Wrap(x0 + 1, period), y1 = Wrap(y0 + 1, period);
  const float tx = Smooth(x - fx), ty = Smooth(y - fy);
  const float a = LatticeValue(x0, y0, seed), b = LatticeValue(x1, y0, seed);
  const float c = LatticeValue(x0, y1, seed), d = LatticeValue(x1, y1, seed);
  const float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
  return top + (bottom - top) * ty;
}

float Fbm(float x, float y, int period, int octaves, float gain, uint32_t seed) {
  float sum = 0, weight = 1, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += weight * ValueNoise(x, y, period, seed + uint32_t(i) * 101u);
    total += weight;
    weight *= gain;
    x *= 2;
    y *= 2;
    // Doubling period along with x and y keeps every layer repeating over the same span of
    // first-layer cells.
    period *= 2;
  }
  return sum / total;
}

}  // namespace datagen
