/*
 * Builds the Human figure into a draw-field collection. DrawPose turns a keyframe's values into a
 * frame, a skeleton and its joints, and takes the side's textures. BuildBody then adds hands,
 * head, neck, torso, legs, arms and shoulder stripes, and the carried items follow. Everything
 * added is then scaled by stature about the base point. DrawArm and DrawBody build single parts
 * from loose coordinates.
 */
#include "figures/human.h"

#include "figures/carried_items.h"
#include "render/figure_body.h"
#include "render/figure_limbs.h"

namespace zv {

DrawFieldCollection FHuman::DrawArm(float X, float Y, float Z, float X2, float Y2, float Z2,
                                    float HX, float HY, float HZ) const {
  // FromTable is called with its default, so this reads White's entry; Gruenbraun is looked up by
  // the same file name for both sides, unlike Cloth.
  const TextureRef cloth = FigureTextures::FromTable().Gruenbraun;
  return MakeArm({X, Y, Z}, {X2, Y2, Z2}, {HX, HY, HZ}, 0.28f, 0.35f, cloth, cloth);
}

DrawFieldCollection FHuman::DrawBody(float X, float Y, float Z, float VX, float VY, float VZ,
                                     float ZX, float ZY, float ZZ, float VZX, float VZY,
                                     float VZZ) const {
  return MakeBody({X, Y, Z}, {VX, VY, VZ}, {ZX, ZY, ZZ}, {VZX, VZY, VZZ},
                  FigureTextures::FromTable().Gruenbraun, false);
}

void FHuman::BuildBody(DrawFieldCollection& out, const PoseSkeleton& s, const BodyJoints& j,
                       const std::string& typePattern, const FigureTextures& t, bool hair) const {
  AddPosedHand(out, s.LeftHand, -1, t.Haut);
  AddPosedHand(out, s.RightHand, 1, t.Haut);
  AddHumanHead(out, j.HeadPoint, s.HeadDirection, s.HeadUp, t, hair);
  AddHumanNeck(out, j, s.ChestForward, t);
  // Torso, legs and arms wear the side's Cloth, so White and Black differ here while the skin
  // stays Haut.
  AddBody(out, s.Pelvis, s.PelvisForward, j.NeckPoint, s.ChestForward, t.Cloth, false);
  AddLeg(out, j.RightHip, s.RightFoot, s.RightLegForward, 0.4f, 0.45f, 1, t.Cloth, t.Cloth, t.Haut);
  AddLeg(out, j.LeftHip, s.LeftFoot, s.LeftLegForward, 0.4f, 0.45f, -1, t.Cloth, t.Cloth, t.Haut);
  AddArm(out, j.RightShoulder, s.RightHand.Point, s.RightHand.Axis2, 0.28f, 0.35f, t.Cloth, t.Cloth);
  AddArm(out, j.LeftShoulder, s.LeftHand.Point, s.LeftHand.Axis2, 0.28f, 0.35f, t.Cloth, t.Cloth);
  AddHumanInsignia(out, j, s.ChestForward, typePattern, t);
}

void FHuman::DrawPose(int32_t index, int Equipment, Vector3 B, Vector3 D, Vector3 U,
                      const FigureKind& kind, DrawFieldCollection& out) const {
  int count = 0;
  const float* values = KeyframeValues(index, count);
  const FigureFrame frame = MakeFigureFrame(B, D, U);
  const PoseSkeleton s = ReadSkeleton(values, frame);
  const BodyJoints j = ComputeJoints(s);
  const FigureTextures t = FigureTextures::FromTable(kind.White);
  // Index of this figure's first item, so ScaleFrom below grows only what this call added, carried
  // items included, and leaves earlier figures alone.
  const size_t first = out.TexturedItems().size();
  BuildBody(out, s, j, TypePattern(kind.Figur), t, !CoversTheHead(HeadgearOf(Equipment)));
  AddCarriedItems(out, s, j, HumanHeadFrame(j.HeadPoint, s.HeadDirection, s.HeadUp), Equipment, t);
  if (Stature(kind.Figur) != 1) out.ScaleFrom(first, frame.B, Stature(kind.Figur));
}

}  // namespace zv
