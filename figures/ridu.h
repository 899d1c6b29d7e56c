#pragma once
// FRidu: the Ridu army, green figures with a row of grey spikes down the
// back, a spiked head and a tail. The keyframe's values from 54 on are the
// tail's points, three at a time (side, up, forward in the figure's frame).
//
// Box element: a group (0, 0, 0) followed by a group whose third value is 1
// marks a box; the four groups after that marker are a point Q and three
// edges E1, E2, E3, and three brown boxes with black edges are drawn at Q,
// Q + E2 and Q + 2·E2. Tail points go on after the box's groups.
#include <vector>

#include "figures/army_object.h"
#include "figures/figure_textures.h"
#include "figures/pose_skeleton.h"
#include "render/figure_headgear.h"

namespace zv {

// What the values after the 53 pose values describe.
struct TailValues {
  std::vector<Vector3> Points;  // tail points in world coordinates
  struct Box {
    Vector3 Q, E1, E2, E3;
  };
  std::vector<Box> Boxes;
};
TailValues ReadTailValues(const float* values, int count, const FigureFrame& frame);

class FRidu : public ArmyObject {
public:
  void DrawPose(int32_t index, int Equipment, Vector3 B, Vector3 D, Vector3 U,
                const FigureKind& kind, DrawFieldCollection& out) const override;

  // The body of a skeleton without carried items, with its tail;
  // `headSpikes` false leaves the spikes off a head whose headgear covers it.
  void BuildBody(DrawFieldCollection& out, const PoseSkeleton& s, const BodyJoints& j,
                 const std::string& typePattern, const std::vector<Vector3>& tail,
                 const FigureTextures& t, bool headSpikes = true) const;

protected:
  int MinimumPoseValues() const override { return kPoseValues; }
};

// Parts of the Ridu figure (ridu_parts.cpp).
void AddRiduHead(DrawFieldCollection& out, const Vector3& H, const Vector3& headDirection,
                 const Vector3& headUp, const FigureTextures& t, bool spikes = true);
// Where headgear sits on the Ridu head: around the back of the skull, the
// snout reaching out in front of it.
HeadFrame RiduHeadFrame(const Vector3& H, const Vector3& headDirection, const Vector3& headUp);
void AddRiduNeck(DrawFieldCollection& out, const BodyJoints& j, const Vector3& chestForward,
                 const FigureTextures& t);
void AddRiduInsignia(DrawFieldCollection& out, const BodyJoints& j, const Vector3& chestForward,
                     const std::string& typePattern, const FigureTextures& t);
// The tail from 0.1 behind the pelvis through the points, always 1.6 long:
// what the points leave over hangs straight down as a cone.
void AddRiduTail(DrawFieldCollection& out, const PoseSkeleton& s, const std::vector<Vector3>& tail,
                 const TextureRef& texture);

}  // namespace zv
