#include "figures/carried_items.h"

#include <cmath>
#include <numbers>

#include "render/figure_strips.h"
#include "render/figure_weapons.h"
#include "render/tube.h"
#include "render/vectors.h"

namespace zv {
namespace {

// A longer sword than the standard one, for the sword items.
constexpr SwordSize kLongSword{0.6f, 0.15f, 0.018f, 0.035f, 0.002f, 0.1f, 0.004f};

void AddHandItem(DrawFieldCollection& out, const HandPose& h, int n, bool drawn, bool arrow,
                 const FigureTextures& t) {
  // The fist closes around a point a little along the fingers; items run
  // along the hand's second axis through it. Items n + 8 are held at their
  // other end (the staff further down its length), so they reach the other
  // way.
  const Vector3 grip = h.Point + 0.07f * h.Axis1;
  const bool other = n >= 8;
  const Vector3 along = other ? -h.Axis2 : h.Axis2;
  switch (n) {
    case 1:
    case 9:
      AddStaff(out, h.Point - (other ? 1.0f : 1.7f) * h.Axis2 + 0.07f * h.Axis1, h.Axis2);
      break;
    case 2:
    case 10:
      AddBow(out, grip - 0.2f * along, along, h.Normal, drawn ? 1 : 0, arrow);
      break;
    case 3:
    case 11:
      AddStandardSword(out, grip - 0.075f * along, along, h.Axis1, t.Gelb, t.Grau);
      break;
    case 4:
    case 12:
      AddSword(out, grip - 0.075f * along, along, h.Axis1, t.Braun, t.Grau, kLongSword);
      break;
    case 5:
    case 13:
      AddAxe(out, grip - 0.15f * along, along, h.Normal);
      break;
    case 6:
    case 14: {
      // A shaft thick enough to read on the board, and a leaf-shaped point.
      const Vector3 foot = grip - 0.4f * h.Axis2, v = 1.4f * h.Axis2;
      AddSpear(out, foot, v, t.Braun, 0.012f);
      AddSpike(out, foot + 0.86f * v, foot + v, 0.03f, false, {}, 0);
      break;
    }
    case 7:
    case 15:
      AddMace(out, grip - 0.1f * along, along);
      break;
    default:
      break;  // 0 and 8: an empty hand
  }
}

void AddBelt(DrawFieldCollection& out, const PoseSkeleton& s, const FigureTextures& t) {
  TubeAxes axes;
  axes.UseU = true;
  axes.U = 0.15f * ScaledToLength(s.PelvisSide, 1);
  axes.UseV = true;
  axes.V = 0.09f * s.PelvisForward;
  // One band: the belt's sides are straight, so more bands add vertices only.
  AddTube(out, s.Pelvis + 0.05f * s.Spine, 1.12f, s.Pelvis + 0.12f * s.Spine, 1.14f, t.Braun, 8, 8,
          1, 0, kFullTurn, axes);
}

void AddHipSword(DrawFieldCollection& out, const PoseSkeleton& s, float side, bool standard,
                 const FigureTextures& t) {
  const Vector3 sideUnit = ScaledToLength(s.PelvisSide, 1);
  const Vector3 top = s.Pelvis + 0.16f * side * sideUnit + 0.12f * s.Spine;
  const Vector3 down = ScaledToLength(-1.0f * s.Spine - 0.35f * s.PelvisForward, 1);
  if (standard)
    AddStandardSword(out, top, down, s.PelvisForward, t.Gelb, t.Grau);
  else
    AddSword(out, top, down, s.PelvisForward, t.Braun, t.Grau, kLongSword);
}

void AddBackSword(DrawFieldCollection& out, const PoseSkeleton& s, const BodyJoints& j, float side,
                  const FigureTextures& t) {
  const Vector3 back = j.NeckPoint - 0.11f * s.ChestForward;
  const Vector3 sideUnit = ScaledToLength(j.Shoulder, 1);
  const Vector3 down = ScaledToLength(-1.0f * s.Spine - 0.45f * side * sideUnit, 1);
  AddSword(out, back - 0.2f * down, down, s.ChestForward, t.Braun, t.Grau, kLongSword);
}

void AddQuiver(DrawFieldCollection& out, const PoseSkeleton& s, const BodyJoints& j,
               const FigureTextures& t) {
  const Vector3 sideUnit = ScaledToLength(j.Shoulder, 1);
  const Vector3 up = ScaledToLength(s.Spine + 0.4f * sideUnit, 1);
  const Vector3 bottom = s.Pelvis + 0.23f * s.Spine - 0.11f * s.ChestForward - 0.08f * sideUnit;
  const Vector3 top = bottom + 0.4f * up;
  AddClosedTube(out, bottom, 0.05f, top, 0.05f, t.Braun, 6, 6);
  // Arrows stand out of the quiver, fanned a little.
  for (int k = 0; k < 3; ++k) {
    const float a = std::numbers::pi_v<float> * (0.8f + 2.3f * k / 4.8f);
    const Vector3 offset = 0.025f * (std::cos(a) * sideUnit + std::sin(a) * s.ChestForward);
    AddClosedTube(out, top + offset - 0.05f * up, 0.004f, top + 1.4f * offset + 0.15f * up, 0.004f,
                  t.Hblau, 4, 4);
  }
}

void AddShoulderGuards(DrawFieldCollection& out, const PoseSkeleton& s, const BodyJoints& j,
                       const FigureTextures& t) {
  const Vector3 up = ScaledToLength(j.Neck, 1);
  for (float side : {-1.0f, 1.0f}) {
    const Vector3 out_ = side * ScaledToLength(j.Shoulder, 1);
    const Vector3 cap = j.NeckPoint + 0.32f * 0.5f * out_ + 0.045f * up;
    const Vector3 centre = j.NeckPoint + 0.17f * out_;
    // Two grey rings arch over the shoulder, with a cap between them; six
    // steps make a smooth half ring at this size.
    for (float f : {-0.045f, 0.045f}) {
      const Vector3 c = centre + f * s.ChestForward;
      AddArcSweep(out, c, out_, up, 0.06f, std::numbers::pi_v<float>, 6, 0.01f, 5, t.Grau);
    }
    AddClosedTube(out, cap, 0.045f, cap + 0.07f * out_, 0.045f, t.Grau, 6, 6);
  }
}

void AddHeadgear(DrawFieldCollection& out, const HeadFrame& head, Headgear g,
                 const FigureTextures& t) {
  switch (g) {
    case Headgear::Crown:
      AddCrown(out, head, t.Gold, t.Rot);
      break;
    case Headgear::Diadem:
      AddDiadem(out, head, t.Gold, t.Rot, t.Hblau);
      break;
    case Headgear::Mitre:
      AddMitre(out, head, t.Cloth, t.Gold);
      break;
    case Headgear::CrestedHelmet:
      AddCrestedHelmet(out, head, t.Metal, t.Rot);
      break;
    case Headgear::HeavyHelmet:
      AddHeavyHelmet(out, head, t.Metal, t.Schwarz);
      break;
    case Headgear::None:
      break;
  }
}

// Strapped to the left forearm, facing out to the left and forward.
void AddArmShield(DrawFieldCollection& out, const PoseSkeleton& s, const FigureTextures& t) {
  const Vector3 left = -1.0f * ScaledToLength(s.ChestSide, 1);
  const Vector3 centre = s.LeftHand.Point + 0.12f * s.Spine + 0.06f * left;
  AddShield(out, centre, left + 0.8f * s.ChestForward, 0.18f, t.Cloth, t.Metal);
}

}  // namespace

Headgear HeadgearOf(int Equipment) {
  const int n = (Equipment / kHeadgearUnit) & 7;
  return n <= 5 ? static_cast<Headgear>(n) : Headgear::None;
}

bool CoversTheHead(Headgear g) {
  return g == Headgear::Mitre || g == Headgear::CrestedHelmet || g == Headgear::HeavyHelmet;
}

int HandItem(int Equipment, Hand hand) {
  const int n = hand == Hand::Right ? (Equipment & 15) : ((Equipment / 16) & 15);
  if (hand == Hand::Right && n == 14) return 0;
  return n;
}

void AddCarriedItems(DrawFieldCollection& out, const PoseSkeleton& s, const BodyJoints& j,
                     const HeadFrame& head, int Equipment, const FigureTextures& t) {
  AddHandItem(out, s.RightHand, HandItem(Equipment, Hand::Right), Equipment & 32768,
              Equipment & 65536, t);
  AddHandItem(out, s.LeftHand, HandItem(Equipment, Hand::Left), Equipment & 131072,
              Equipment & 262144, t);
  if (Equipment & 512) AddHipSword(out, s, -1, true, t);
  if (Equipment & 1024) AddHipSword(out, s, 1, true, t);
  if (Equipment & 2048) AddBackSword(out, s, j, -1, t);
  if (Equipment & 4096) AddBackSword(out, s, j, 1, t);
  if (Equipment & 8192) AddQuiver(out, s, j, t);
  if (Equipment & 16384) AddShoulderGuards(out, s, j, t);
  // The shield, the headgear and the belt are open or flat: their insides
  // show, so they are drawn from both sides.
  const size_t open = out.TexturedItems().size();
  if (Equipment & 256) AddBelt(out, s, t);
  if (Equipment & kShield) AddArmShield(out, s, t);
  AddHeadgear(out, head, HeadgearOf(Equipment), t);
  out.AddBackFaces(open);
}

}  // namespace zv
