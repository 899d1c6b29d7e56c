#pragma once
// Plays a figure's move script through the game's own script player, frame
// by frame and step by step as the game flow does (without waiting for a
// partner), and records where the figure stands and how it is posed.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "figures/army_data.h"
#include "figures/pose_skeleton.h"

namespace armytest {

// The four army data sets the game ships.
const std::vector<std::string>& DataSets();

// The name of a test over one data set: "human-ridu" becomes "human_ridu".
struct DataSetTestName {
  template <typename Info>
  std::string operator()(const Info& info) const {
    std::string name = info.param;
    for (char& ch : name)
      if (ch == '-') ch = '_';
    return name;
  }
};

// A data set loaded from the game folder once per test program.
const zv::ArmyData& LoadedArmy(const std::string& name);

struct PlayedPose {
  bool drawn = false;
  Vector3 base, facing;
  zv::PoseSkeleton skeleton;
  const float* values = nullptr;  // the keyframe's numbers
  int count = 0;
  int equipment = 0;
  int step = 0;
};

struct PlayedScript {
  std::vector<PlayedPose> frames;
  std::vector<int> stepFrames;  // frames each step took
};

// piece 0..5; the figure starts on square (x, y) facing White's or Black's
// forward direction. Throws when a step never ends.
PlayedScript PlayFigure(const zv::ArmyData& army, int piece, const std::string& script,
                        int number, bool white, int x, int y);

// The sole of a foot: the ankle point the figure's leg builder puts under
// the foot (the lowest point of a foot standing flat).
Vector3 SolePoint(const zv::PoseSkeleton& s, bool left, float thigh, float shin);

}  // namespace armytest
