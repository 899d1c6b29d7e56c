/*
 * Resamples pictures in two separable passes of precomputed taps. Taps lists, for each destination
 * column or row, the source indices and weights along that axis. ScaleImage combines the product
 * of a pixel's row and column taps channel by channel in an Accum and divides by their total
 * weight. BuildMipChain feeds each level back through ScaleImage at half its size.
 */
#include "platform/image.h"

#include <algorithm>
#include <cmath>

namespace {

struct Accum {
  double a = 0, r = 0, g = 0, b = 0;
  // Each of the four channels is summed separately, so alpha is averaged like the colours rather
  // than used as a weight.
  void Add(uint32_t p, double w) {
    a += w * ((p >> 24) & 0xFF);
    r += w * ((p >> 16) & 0xFF);
    g += w * ((p >> 8) & 0xFF);
    b += w * (p & 0xFF);
  }
  uint32_t Pixel(double total) const {
    auto c = [total](double v) {
      // Rounds the weighted mean to the nearest integer; the clamp keeps a channel within 0..255.
      return static_cast<uint32_t>(std::clamp(std::lround(v / total), 0L, 255L));
    };
    return c(a) << 24 | c(r) << 16 | c(g) << 8 | c(b);
  }
};

// Source sample weights of destination index `i` along one axis: a box of
// the destination pixel's footprint when shrinking, a tent between the two
// nearest source pixels when growing.
struct Tap {
  int index;
  double weight;
};

std::vector<std::vector<Tap>> Taps(int from, int to) {
  std::vector<std::vector<Tap>> taps(to);
  double scale = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    if (from > to) {
      // Box footprint, e.g. 5 to 2: scale 2.5, destination 0 covers 0..2.5 and takes sources 0 and
      // 1 at weight 1 and source 2 at 0.5.
      double lo = i * scale, hi = (i + 1) * scale;
      for (int s = static_cast<int>(lo); s < from && s < hi; ++s) {
        double w = std::min(hi, s + 1.0) - std::max(lo, static_cast<double>(s));
        if (w > 0) taps[i].push_back({s, w});
      }
    } else {
      // Tent between the nearest sources, e.g. 2 to 4: scale 0.5, destination 0 has centre -0.25,
      // so s0 = -1 and f = 0.75; both taps clamp to source 0.
      double centre = (i + 0.5) * scale - 0.5;
      int s0 = static_cast<int>(std::floor(centre));
      double f = centre - s0;
      taps[i].push_back({std::clamp(s0, 0, from - 1), 1 - f});
      taps[i].push_back({std::clamp(s0 + 1, 0, from - 1), f});
    }
  }
  return taps;
}

}  // namespace

Image ScaleImage(const Image& source, int width, int height) {
  // Equal sizes return a copy without resampling.
  if (source.width == width && source.height == height) return source;
  Image out(width, height);
  // A source without pixels yields the asked size filled with Image's default opaque black.
  if (source.width <= 0 || source.height <= 0) return out;
  auto xs = Taps(source.width, width);
  auto ys = Taps(source.height, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      Accum acc;
      double total = 0;
      for (const Tap& ty : ys[y])
        for (const Tap& tx : xs[x]) {
          double w = ty.weight * tx.weight;
          acc.Add(source.At(tx.index, ty.index), w);
          total += w;
        }
      out.At(x, y) = total > 0 ? acc.Pixel(total) : 0;
    }
  return out;
}

std::vector<Image> BuildMipChain(Image top) {
  std::vector<Image> chain;
  chain.push_back(std::move(top));
  while (chain.back().width > 1 || chain.back().height > 1) {
    const Image& prev = chain.back();
    // Integer halving floors and stops at 1, e.g. 5x3 becomes 2x1 and then 1x1.
    chain.push_back(ScaleImage(prev, std::max(1, prev.width / 2), std::max(1, prev.height / 2)));
  }
  return chain;
}
