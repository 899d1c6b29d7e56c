#pragma once
// The rig the army generator animates: a few high-level controls of a
// standing figure (where it stands and faces, how high its pelvis is, how it
// leans and twists, where its feet, hands and tail go) that turn into the
// keyframe values the figures are built from. Everything is in the figure's
// own frame: x to its right, y up, z forward, one unit per board square.
#include <array>
#include <vector>

#include "platform/matrix.h"

namespace armygen {

// Proportions of an army's figure (the figure code fixes them; the rig needs
// them to keep limbs within reach and feet on the ground).
struct Body {
  float thigh, shin;         // leg segments
  float upperArm, forearm;   // arm segments
  float standPelvis;         // pelvis height at rest
  bool hasHands;             // open and closed hands are drawn
  bool hasTail;
};
const Body& HumanBody();
const Body& RiduBody();

enum Side { kLeft = 0, kRight = 1 };

// Height of a foot point whose sole rests on the ground.
constexpr float kFootOnGround = 0.023f;
// Segment lengths of a tail (they add up to the figure's 1.6 tail length).
constexpr int kTailSegments = 6;

struct HandControl {
  Vector3 point;     // in the chest frame: origin at the neck point, axes chest side, spine, chest forward
  Vector3 along;     // direction of the held item (also the elbow hint), chest frame
  Vector3 fingers;   // optional fingers direction (chest frame); zero: follow the forearm
  float bend = 2;    // 1 fist, 0/2 open hand
};

struct Pose {
  // Placement of the whole body in the figure frame; rootY below 0 sinks
  // the whole figure into the ground.
  float rootX = 0, rootZ = 0, rootY = 0;
  float yaw = 0;  // radians, positive turns to the left (as a "$A" command)
  // Pelvis: height (lowered automatically when the legs cannot reach the
  // feet) and a shift relative to the root, in the root's facing.
  float pelvisY = 0.83f;
  float pelvisSide = 0, pelvisForward = 0;
  float lean = 0;   // spine tilted forward (radians); negative leans back
  float roll = 0;   // spine tilted to the right
  float twist = 0;  // chest turned left against the pelvis
  float neckLean = 0.08f;
  float headYaw = 0, headPitch = 0;  // look left, look down
  // Feet in the root frame; legs point along footYaw, tilted up by footPitch
  // (knees bend towards it).
  std::array<Vector3, 2> foot{Vector3{-0.1f, kFootOnGround, 0}, Vector3{0.1f, kFootOnGround, 0}};
  std::array<float, 2> footYaw{0.08f, -0.08f};
  std::array<float, 2> footPitch{0, 0};
  std::array<HandControl, 2> hand;
  // Tail: droop angle of the first segment, swing to the left of each
  // segment (a wave along the tail), lift of the whole tail.
  float tailSwing = 0, tailWave = 0, tailLift = 0;
  // Coiling: the whole tail turned to the left by tailTurn, and each segment
  // turned tailCurl further than the one before (a tail curled up beside the
  // body).
  float tailTurn = 0, tailCurl = 0;
};

// Componentwise blend of two poses (t = 0 gives a, 1 gives b).
Pose Blend(const Pose& a, const Pose& b, float t);

// The keyframe values of a pose: the 53 skeleton values, then for a figure
// with a tail its tail points (three values each).
std::vector<float> KeyframeValues(const Pose& pose, const Body& body);

// Rotation about the vertical by `a` (positive to the left), as the "$A"
// command turns the facing.
Vector3 TurnLeft(const Vector3& v, float a);

}  // namespace armygen
