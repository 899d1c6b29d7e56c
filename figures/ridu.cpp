/*
 * Builds the Ridu figure. ReadTailValues splits the values after the 53 pose values into tail
 * points and boxes. DrawPose reads the skeleton, joints and tail, and BuildBody adds head, neck,
 * torso, legs, arms, insignia and tail, all in the side's Scales texture. The boxes and carried
 * items follow, and everything added is scaled by stature about the base point.
 */
#include "figures/ridu.h"

#include "figures/carried_items.h"
#include "render/figure_body.h"
#include "render/figure_limbs.h"
#include "render/flat_shapes.h"
#include "render/vectors.h"

namespace zv {

TailValues ReadTailValues(const float* v, int count, const FigureFrame& frame) {
  TailValues tail;
  // Integer division drops one or two trailing values; fewer than 56 values give no group at all.
  const int groups = (count - kPoseValues) / 3;
  const float* g = v + kPoseValues;
  for (int i = 0; i < groups; ++i) {
    const float* group = g + 3 * i;
    // Only the flag group's third value is checked. A zero group without that flag stays an
    // ordinary tail point, the base point B.
    const bool marker = group[0] == 0 && group[1] == 0 && group[2] == 0 && i + 1 < groups &&
                        g[3 * (i + 1) + 2] == 1;
    if (marker && i + 5 < groups) {
      tail.Boxes.push_back({frame.Point(g + 3 * (i + 2)), frame.Direction(g + 3 * (i + 3)),
                            frame.Direction(g + 3 * (i + 4)), frame.Direction(g + 3 * (i + 5))});
      // Skips the flag and the four box groups, so with the loop's ++i reading resumes after them.
      // For example, a marker at 0 gives a box from groups 2 to 5 and points from group 6 on.
      i += 5;
      continue;
    }
    // Everything after an incomplete box is ignored, including any tail points.
    if (marker) break;  // a box without its four groups: nothing more to read
    tail.Points.push_back(frame.Point(group));
  }
  return tail;
}

void FRidu::BuildBody(DrawFieldCollection& out, const PoseSkeleton& s, const BodyJoints& j,
                      const std::string& typePattern, const std::vector<Vector3>& tail,
                      const FigureTextures& t, bool headSpikes) const {
  const TextureRef& skin = t.Scales;
  AddRiduHead(out, j.HeadPoint, s.HeadDirection, s.HeadUp, t, headSpikes);
  AddRiduNeck(out, j, s.ChestForward, t);
  AddBody(out, s.Pelvis, s.PelvisForward, j.NeckPoint, s.ChestForward, skin, true);
  AddLeg(out, j.RightHip, s.RightFoot, s.RightLegForward, 0.42f, 0.48f, 1, skin, skin, skin);
  AddLeg(out, j.LeftHip, s.LeftFoot, s.LeftLegForward, 0.42f, 0.48f, -1, skin, skin, skin);
  AddArm(out, j.RightShoulder, s.RightHand.Point, s.RightHand.Axis2, 0.34f, 0.35f, skin, skin);
  AddArm(out, j.LeftShoulder, s.LeftHand.Point, s.LeftHand.Axis2, 0.34f, 0.35f, skin, skin);
  AddRiduInsignia(out, j, s.ChestForward, typePattern, t);
  AddRiduTail(out, s, tail, skin);
}

void FRidu::DrawPose(int32_t index, int Equipment, Vector3 B, Vector3 D, Vector3 U,
                     const FigureKind& kind, DrawFieldCollection& out) const {
  int count = 0;
  const float* values = KeyframeValues(index, count);
  const FigureFrame frame = MakeFigureFrame(B, D, U);
  const PoseSkeleton s = ReadSkeleton(values, frame);
  const BodyJoints j = ComputeJoints(s);
  const TailValues tail = ReadTailValues(values, count, frame);
  const FigureTextures t = FigureTextures::FromTable(kind.White);
  const size_t first = out.TexturedItems().size();
  BuildBody(out, s, j, TypePattern(kind.Figur), tail.Points, t,
            !CoversTheHead(HeadgearOf(Equipment)));
  // The boxes go after the body and before the carried items, so they fall inside the range scaled
  // below.
  for (const TailValues::Box& box : tail.Boxes)
    for (int k = 0; k < 3; ++k)
      AddBox(out, box.Q + float(k) * box.E2, box.E1, box.E2, box.E3, t.Braun, 0);
  AddCarriedItems(out, s, j, RiduHeadFrame(j.HeadPoint, s.HeadDirection, s.HeadUp), Equipment, t);
  if (Stature(kind.Figur) != 1) out.ScaleFrom(first, frame.B, Stature(kind.Figur));
}

}  // namespace zv
