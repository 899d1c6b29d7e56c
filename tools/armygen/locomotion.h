#pragma once
// Getting from one place to another: turning on the spot, walking a straight
// line (also sideways, and with a bend out of the way), and the knight's
// leap. The clips are drawn in the frame the figure has after the step's
// "$V", "$R" and "$A" commands: they begin where the figure stood before
// the commands and end on the new base point, facing forward.
#include <vector>

#include "tools/armygen/style.h"

namespace armygen {

// Frames a turn by `angle` takes (a turn by 0 still pauses a moment).
int TurnFrames(float angle);

// The body turns from yaw `from` to yaw `to` on the spot (x, z), stepping
// round with both feet.
std::vector<Pose> Turn(const PieceStyle& style, float from, float to, float x = 0, float z = 0,
                       int frames = 0);

struct WalkPlan {
  Vector3 from, to;             // root positions (y ignored)
  float yaw = 0;                // facing while walking
  int steps = 2;                // footfalls before the closing one
  int framesPerStep = 14;
  int closingFrames = 11;       // the trailing foot joins the leading one
  float bend = 0;               // the path bows out by this much in the middle...
  Vector3 bendDirection{0, 0, 1};  // ...in this direction (to pass another figure)
};

struct Walk {
  std::vector<Pose> frames;
  std::vector<int> footfalls;  // frame of each footfall (the closing one last)
};

Walk MakeWalk(const PieceStyle& style, const WalkPlan& plan);

// The knight's leap over `distance` along the facing, ending on the base.
std::vector<Pose> Leap(const PieceStyle& style, float distance);

}  // namespace armygen
