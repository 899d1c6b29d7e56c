#pragma once
// Keyframed clips: a few key poses at chosen frames, filled in frame by frame
// with eased blends, and the small curves the motions are made of.
#include <cstddef>
#include <vector>

#include "tools/armygen/rig.h"

namespace armygen {

// Smooth 0..1 ramp with zero speed at both ends.
float SmoothStep(float t);

struct Key {
  int frame;  // frame of the clip at which the pose is reached
  Pose pose;
};

// Frames 0 .. last key's frame; between two keys the poses blend with
// SmoothStep. The first key must be at frame 0.
std::vector<Pose> SampleKeys(const std::vector<Key>& keys);

// `count` frames of one still pose.
std::vector<Pose> Hold(const Pose& pose, int count);

// Appends b to a.
void Append(std::vector<Pose>& a, const std::vector<Pose>& b);

// Moves every pose of a clip by (dx, dz) in the figure frame.
void Shift(std::vector<Pose>& clip, float dx, float dz);

// A cubic through knots (t, v) with slopes from the neighbours, flat at both
// ends and where the knots turn back: steady between evenly spaced knots on
// a line.
class Curve {
public:
  void Add(float t, float v) { t_.push_back(t); v_.push_back(v); }
  float At(float t) const;

private:
  float Slope(std::size_t i) const;
  std::vector<float> t_, v_;
};

}  // namespace armygen
