#pragma once
// FHuman: the Human army. Its figures wear green-brown clothes over skin,
// with green hair, and tell their piece type by coloured stripes on the
// shoulders; what they carry comes from the keyframe's Equipment.
#include "figures/army_object.h"
#include "figures/figure_textures.h"
#include "figures/pose_skeleton.h"
#include "render/figure_headgear.h"

namespace zv {

class FHuman : public ArmyObject {
public:
  // An arm from the shoulder to the hand, bending away from the hint.
  DrawFieldCollection DrawArm(float X, float Y, float Z, float X2, float Y2, float Z2, float HX,
                              float HY, float HZ) const;
  // The torso from the pelvis (forward V) to the neck point (chest forward VZ).
  DrawFieldCollection DrawBody(float X, float Y, float Z, float VX, float VY, float VZ, float ZX,
                               float ZY, float ZZ, float VZX, float VZY, float VZZ) const;

  void DrawPose(int32_t index, int Equipment, Vector3 B, Vector3 D, Vector3 U,
                const FigureKind& kind, DrawFieldCollection& out) const override;

  // The body of a skeleton without carried items; `hair` false leaves the
  // hair off a head whose headgear covers it.
  void BuildBody(DrawFieldCollection& out, const PoseSkeleton& s, const BodyJoints& j,
                 const std::string& typePattern, const FigureTextures& t, bool hair = true) const;

protected:
  int MinimumPoseValues() const override { return kPoseValues; }
};

// Parts of the Human figure (human_parts.cpp).
void AddHumanHead(DrawFieldCollection& out, const Vector3& H, const Vector3& headDirection,
                  const Vector3& headUp, const FigureTextures& t, bool hair = true);
// Where headgear sits on the Human head: around the hair, at its widest.
HeadFrame HumanHeadFrame(const Vector3& H, const Vector3& headDirection, const Vector3& headUp);
void AddHumanNeck(DrawFieldCollection& out, const BodyJoints& j, const Vector3& chestForward,
                  const FigureTextures& t);
void AddHumanInsignia(DrawFieldCollection& out, const BodyJoints& j, const Vector3& chestForward,
                      const std::string& typePattern, const FigureTextures& t);
// A hand with the bend value of the keyframe: g >= 0 is the bend g rounded,
// g < 0 a fist whose girth grows by |g|.
void AddPosedHand(DrawFieldCollection& out, const HandPose& h, int16_t side,
                  const TextureRef& texture);

}  // namespace zv
