/*
 * Reads a keyframe's pose values into world-space points and directions and derives the body
 * joints from them. MakeFigureFrame builds the frame, ReadSkeleton maps each value group through
 * it, and ComputeJoints places the neck, head, hips and shoulders.
 */
#include "figures/pose_skeleton.h"

#include "render/vectors.h"

namespace zv {

Vector3 FigureFrame::Point(const float* v) const { return B + v[0] * S + v[1] * U + v[2] * D; }
Vector3 FigureFrame::Direction(const float* v) const { return v[0] * S + v[1] * U + v[2] * D; }

FigureFrame MakeFigureFrame(Vector3 B, Vector3 D, Vector3 U) {
  ScaleToLength(D, 1);
  ScaleToLength(U, 1);
  // D and U are normalised but not made perpendicular, so S has unit length only when they already
  // are.
  return {B, CrossProduct(U, D), U, D};
}

namespace {

Vector3 UnitDirection(const FigureFrame& f, const float* v) {
  return ScaledToLength(f.Direction(v), 1);
}

HandPose ReadHand(const FigureFrame& f, const float* v) {
  HandPose h;
  h.Point = f.Point(v);
  h.Axis1 = UnitDirection(f, v + 3);
  h.Axis2 = UnitDirection(f, v + 6);
  h.Bend = v[9];
  h.Normal = CrossProduct(h.Axis2, h.Axis1);
  return h;
}

}  // namespace

PoseSkeleton ReadSkeleton(const float* v, const FigureFrame& f) {
  PoseSkeleton s;
  s.LeftFoot = f.Point(v + 0);
  s.LeftLegForward = UnitDirection(f, v + 3);
  s.RightFoot = f.Point(v + 6);
  s.RightLegForward = UnitDirection(f, v + 9);
  s.LeftHand = ReadHand(f, v + 12);
  // Each hand takes ten values, so the right hand starts at 22 and the pelvis at 32.
  s.RightHand = ReadHand(f, v + 22);
  s.Pelvis = f.Point(v + 32);
  s.PelvisForward = UnitDirection(f, v + 35);
  s.Spine = UnitDirection(f, v + 38);
  s.ChestForward = UnitDirection(f, v + 41);
  // Neck and head directions keep their given length; ComputeJoints and the head parts rescale
  // them.
  s.Neck = f.Direction(v + 44);
  s.HeadDirection = f.Direction(v + 47);
  s.HeadUp = f.Direction(v + 50);
  s.PelvisSide = CrossProduct(s.Spine, s.PelvisForward);
  s.ChestSide = CrossProduct(s.Spine, s.ChestForward);
  return s;
}

BodyJoints ComputeJoints(const PoseSkeleton& s) {
  BodyJoints j;
  j.Spine = ScaledToLength(s.Spine, 0.7f);
  j.Neck = ScaledToLength(s.Neck, 0.2f);
  j.NeckPoint = s.Pelvis + j.Spine;
  j.HeadPoint = j.NeckPoint + j.Neck;
  const Vector3 hipAxis = -ScaledToLength(CrossProduct(s.PelvisForward, j.Spine), 1);
  j.RightHip = s.Pelvis + hipAxis / 20 - s.PelvisForward / 40;
  j.LeftHip = s.Pelvis - hipAxis / 20 - s.PelvisForward / 40;
  // Its length is 0.2 times the sine of the angle between neck and chest forward: 0.2 when they
  // are perpendicular.
  j.Shoulder = CrossProduct(j.Neck, s.ChestForward);
  j.RightShoulder = j.NeckPoint + j.Shoulder;
  j.LeftShoulder = j.NeckPoint - j.Shoulder;
  return j;
}

}  // namespace zv
