#pragma once
// The skeleton a keyframe describes, shared by both armies. A keyframe holds
// at least 53 numbers in the figure's own frame (side, up, forward from the
// base point); read in world coordinates they give the feet, hands, pelvis
// and the directions of legs, hands, spine, chest, neck and head. From them
// follow the joints every figure is built around: neck and head points,
// hips and shoulders.
//
//   values  kind       role
//   1-3     point      left foot
//   4-6     direction  left leg forward (knee bends towards it)
//   7-9     point      right foot
//   10-12   direction  right leg forward
//   13-15   point      left hand
//   16-18   direction  left hand, first axis (fingers)
//   19-21   direction  left hand, second axis; also the left elbow hint
//   22      number     left hand bend
//   23-25   point      right hand
//   26-28   direction  right hand, first axis
//   29-31   direction  right hand, second axis; also the right elbow hint
//   32      number     right hand bend
//   33-35   point      pelvis
//   36-38   direction  pelvis forward
//   39-41   direction  spine (pelvis to neck)
//   42-44   direction  chest forward
//   45-47   direction  neck (neck to head)
//   48-50   direction  head direction (face forward)
//   51-53   direction  head up
#include "platform/matrix.h"

namespace zv {

constexpr int kPoseValues = 53;

// The figure's frame: base point B, unit facing D and up U, side S = U × D
// (the figure's right).
struct FigureFrame {
  Vector3 B, S, U, D;
  Vector3 Point(const float* local) const;
  Vector3 Direction(const float* local) const;
};
FigureFrame MakeFigureFrame(Vector3 B, Vector3 D, Vector3 U);

struct HandPose {
  Vector3 Point, Axis1, Axis2;  // axes of unit length
  float Bend = 0;
  Vector3 Normal;               // Axis2 × Axis1
};

struct PoseSkeleton {
  Vector3 LeftFoot, LeftLegForward, RightFoot, RightLegForward;
  HandPose LeftHand, RightHand;
  Vector3 Pelvis, PelvisForward, Spine, ChestForward;  // unit directions
  Vector3 Neck, HeadDirection, HeadUp;                 // as given
  Vector3 PelvisSide;  // Spine × PelvisForward: the figure's right at the hips
  Vector3 ChestSide;   // Spine × ChestForward
};

// Reads the first 53 values of a keyframe. Throws std::domain_error when a
// direction that must be normalised has length zero.
PoseSkeleton ReadSkeleton(const float* values, const FigureFrame& frame);

// The joints both armies derive from a skeleton: the torso is 0.7 long, the
// neck 0.2, the hips 0.1 apart and 0.025 behind the pelvis point, the
// shoulders at the neck point ± neck × chest forward.
struct BodyJoints {
  Vector3 Spine, Neck;   // scaled to 0.7 and 0.2
  Vector3 NeckPoint;     // N = pelvis + spine
  Vector3 HeadPoint;     // H = N + neck
  Vector3 RightHip, LeftHip;
  Vector3 Shoulder;      // W = neck × chest forward
  Vector3 RightShoulder, LeftShoulder;
};
BodyJoints ComputeJoints(const PoseSkeleton& s);

}  // namespace zv
