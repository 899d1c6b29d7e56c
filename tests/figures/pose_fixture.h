#pragma once
// A standing figure's keyframe for the figure tests and the pose sheet:
// feet apart, arms hanging with the hands a little forward, fists closed,
// everything facing forward. Values in the figure's frame (side, up, forward).
#include <string>
#include <vector>

namespace zv {

inline std::vector<float> StandPoseValues() {
  return {
      -0.1f, 0.05f, 0,  0, 0, 1,      // left foot, left leg forward
      0.1f, 0.05f, 0,   0, 0, 1,      // right foot, right leg forward
      -0.3f, 0.95f, 0.05f, 0, -1, 0, 0, 0, 1, 1,  // left hand, axes, bend
      0.3f, 0.95f, 0.05f,  0, -1, 0, 0, 0, 1, 1,  // right hand, axes, bend
      0, 0.83f, 0,      0, 0, 1,      // pelvis, pelvis forward
      0, 1, 0,          0, 0, 1,      // spine, chest forward
      0, 1, 0,          0, 0, 1,      // neck, head direction
      0, 1, 0,                        // head up
  };
}

// The keyframe as a line of an army data file.
inline std::string PoseLine(const std::string& name, const std::vector<float>& values) {
  std::string line = name;
  for (float v : values) line += "," + std::to_string(v);
  return line + "\n";
}

}  // namespace zv
