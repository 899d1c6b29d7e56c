/*
 * Turns keyed poses into one eased pose per frame, offers helpers to hold, join and shift such
 * frame lists, and evaluates a piecewise cubic Curve; SampleKeys and Curve both expect keys in
 * rising time order.
 */
#include "tools/armygen/clip.h"

#include <algorithm>
#include <stdexcept>

namespace armygen {

float SmoothStep(float t) {
  // Clamping makes times outside 0..1 hold the end values; SmoothStep(0.5) = 0.25 * 2 = 0.5.
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

std::vector<Pose> SampleKeys(const std::vector<Key>& keys) {
  if (keys.empty() || keys.front().frame != 0)
    throw std::logic_error("a clip starts with a key at frame 0");
  std::vector<Pose> frames;
  frames.push_back(keys.front().pose);
  for (size_t k = 1; k < keys.size(); ++k) {
    const int from = keys[k - 1].frame, to = keys[k].frame;
    if (to <= from) throw std::logic_error("clip keys must follow each other");
    // Each segment starts at from + 1, so a shared key is emitted once: keys at frames 0 and 4
    // give five poses, frame 2 blended at SmoothStep(0.5) = 0.5.
    for (int f = from + 1; f <= to; ++f)
      frames.push_back(Blend(keys[k - 1].pose, keys[k].pose, SmoothStep(float(f - from) / float(to - from))));
  }
  return frames;
}

std::vector<Pose> Hold(const Pose& pose, int count) { return std::vector<Pose>(std::max(count, 0), pose); }

void Append(std::vector<Pose>& a, const std::vector<Pose>& b) { a.insert(a.end(), b.begin(), b.end()); }

void Shift(std::vector<Pose>& clip, float dx, float dz) {
  for (Pose& p : clip) {
    p.rootX += dx;
    p.rootZ += dz;
  }
}

float Curve::Slope(size_t i) const {
  // The end knots are flat; for knots (0,0), (1,1), (2,2) the middle slope is (2 - 0) / (2 - 0) =
  // 1.
  if (i == 0 || i + 1 >= t_.size()) return 0;
  // Flat at a turning point, so the curve never overshoots its knots.
  if ((v_[i] - v_[i - 1]) * (v_[i + 1] - v_[i]) <= 0) return 0;
  return (v_[i + 1] - v_[i - 1]) / (t_[i + 1] - t_[i - 1]);
}

float Curve::At(float t) const {
  if (t_.empty()) return 0;
  if (t <= t_.front()) return v_.front();
  if (t >= t_.back()) return v_.back();
  // Linear search for the segment holding t; the clamps above keep i + 1 inside the knots.
  size_t i = 0;
  while (t > t_[i + 1]) ++i;
  const float h = t_[i + 1] - t_[i];
  const float s = (t - t_[i]) / h;
  const float s2 = s * s, s3 = s2 * s;
  return (2 * s3 - 3 * s2 + 1) * v_[i] + (s3 - 2 * s2 + s) * h * Slope(i) +
         (-2 * s3 + 3 * s2) * v_[i + 1] + (s3 - s2) * h * Slope(i + 1);
}

}  // namespace armygen
