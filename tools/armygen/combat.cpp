#include "tools/armygen/combat.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/armygen/clip.h"

namespace armygen {
namespace {

constexpr float g = kFootOnGround;

// Hand positions and item directions of a swing, in the chest frame.
struct HandAt {
  Vector3 point, along;
};
struct Swing {
  HandAt up, hit, follow;
  float upTwist, hitTwist;
};

Swing SwingOf(Weapon weapon, int variant) {
  const bool first = variant == 1;
  switch (weapon) {
    case Weapon::Spear:
      if (first)  // thrust
        return {{{0.3f, -0.22f, -0.2f}, {0, 0.12f, 1}},
                {{0.12f, -0.16f, 0.55f}, {0, -0.05f, 1}},
                {{0.15f, -0.26f, 0.45f}, {0, -0.15f, 1}}, -0.3f, 0.25f};
      return {{{0.25f, 0.3f, 0.0f}, {0, -0.2f, 1}},  // overhead stab
              {{0.15f, -0.05f, 0.5f}, {0, -0.6f, 0.8f}},
              {{0.15f, -0.22f, 0.4f}, {0, -0.75f, 0.65f}}, -0.15f, 0.2f};
    case Weapon::Sword:
    case Weapon::KingSword:
      if (first)  // overhead chop
        return {{{0.2f, 0.28f, -0.02f}, {0, 0.55f, -0.85f}},
                {{0.08f, -0.25f, 0.55f}, {0, -0.35f, 0.94f}},
                {{0.05f, -0.42f, 0.42f}, {0, -0.8f, 0.6f}}, -0.2f, 0.25f};
      return {{{0.5f, 0.05f, -0.05f}, {0.55f, 0.3f, -0.75f}},  // slash from the right
              {{-0.15f, -0.12f, 0.52f}, {-0.75f, 0.05f, 0.65f}},
              {{-0.3f, -0.2f, 0.35f}, {-0.9f, -0.2f, 0.3f}}, -0.35f, 0.45f};
    case Weapon::Staff:
      if (first)  // overhead smash
        return {{{0.18f, 0.25f, 0.1f}, {0, 0.8f, -0.6f}},
                {{0.1f, -0.2f, 0.5f}, {0, -0.45f, 0.9f}},
                {{0.1f, -0.3f, 0.45f}, {0, -0.6f, 0.8f}}, -0.15f, 0.2f};
      return {{{0.28f, -0.2f, -0.15f}, {0, 0.1f, 1}},  // thrust
              {{0.1f, -0.1f, 0.55f}, {0, 0, 1}},
              {{0.12f, -0.2f, 0.45f}, {0, -0.1f, 1}}, -0.3f, 0.2f};
    case Weapon::Axe:
      if (first)  // overhead chop
        return {{{0.18f, 0.3f, -0.05f}, {0, 0.6f, -0.8f}},
                {{0.08f, -0.3f, 0.5f}, {0, -0.55f, 0.84f}},
                {{0.06f, -0.45f, 0.38f}, {0, -0.85f, 0.5f}}, -0.2f, 0.25f};
      return {{{0.5f, 0.1f, -0.1f}, {0.6f, 0.4f, -0.7f}},  // swing from the side
              {{-0.15f, -0.15f, 0.5f}, {-0.7f, 0, 0.7f}},
              {{-0.32f, -0.25f, 0.3f}, {-0.9f, -0.2f, 0.2f}}, -0.35f, 0.45f};
    case Weapon::Bow:
      break;
  }
  throw std::logic_error("no swing for a bow");
}

Pose WithHand(Pose p, Side side, const HandAt& at) {
  p.hand[side].point = at.point;
  p.hand[side].along = at.along;
  return p;
}

// A blow with a weapon held in the right hand: wind up, (on the first blow
// step in with the left foot,) strike, follow through, come back to rest.
CaptureStep MeleeBlow(const PieceStyle& style, int variant, bool second, float targetRise) {
  const Swing s = SwingOf(style.weapon, variant);
  const Pose& rest = style.rest;
  const bool freeLeft = rest.hand[kLeft].bend != 1;
  const float lunge = second ? 0.0f : 0.22f;
  const float low = second ? -0.12f : 0.0f;  // the second blow goes down at a staggering victim

  Pose up = WithHand(rest, kRight, s.up);
  up.twist = s.upTwist;
  up.lean = -0.08f;
  up.headPitch = -0.05f;
  up.pelvisY -= 0.03f;
  if (freeLeft) up.hand[kLeft].point = {-0.22f, -0.3f, 0.35f};
  up.tailLift = 0.3f;

  Pose step = up;  // the left foot on its way forward
  step.rootZ = 0.4f * lunge;
  step.foot[kLeft] = {-0.11f, g + 0.08f, 0.2f - 0.4f * lunge};
  step.foot[kRight].z = -0.4f * lunge;

  HandAt hitAt = s.hit;
  hitAt.point.y += low + targetRise;
  Pose hit = WithHand(rest, kRight, hitAt);
  hit.twist = s.hitTwist;
  hit.lean = 0.25f + (second ? 0.1f : 0);
  hit.headPitch = 0.2f;
  hit.pelvisY -= 0.06f;
  hit.rootZ = lunge;
  hit.foot[kLeft] = {-0.12f, g, lunge > 0 ? 0.38f - lunge : 0.12f};
  hit.foot[kRight].z = -lunge;
  if (freeLeft) hit.hand[kLeft].point = {-0.3f, -0.45f, -0.1f};
  hit.tailLift = 0.2f;

  Pose follow = WithHand(hit, kRight, s.follow);
  follow.lean = hit.lean - 0.1f;

  std::vector<Key> keys = {{0, rest}, {15, up}};
  if (!second) keys.push_back({20, step});
  const int impact = second ? 21 : 25;
  keys.push_back({impact, hit});
  keys.push_back({impact + 6, follow});
  keys.push_back({impact + 19, follow});
  if (!second) {  // the left foot steps back
    Pose back = Blend(follow, rest, 0.5f);
    back.foot[kLeft].y += 0.08f;
    keys.push_back({impact + 25, back});
  }
  keys.push_back({impact + 31, rest});
  const std::vector<Pose> all = SampleKeys(keys);

  const int blowSound = style.weapon == Weapon::Sword || style.weapon == Weapon::KingSword
                            ? kSwordSound
                            : kBlowSound;
  CaptureStep out;
  out.parts.push_back({{all.begin(), all.begin() + impact}, 0, kSwingSound});
  out.parts.push_back({{all.begin() + impact, all.end()}, 0, blowSound});
  out.impact = impact;
  return out;
}

// The queen's shot: raise the bow, nock an arrow, draw, loose. The second
// shot is aimed down at the victim close by; variant 2 shoots kneeling.
CaptureStep BowShot(const PieceStyle& style, int variant, bool second, float targetRise) {
  const Pose& rest = style.rest;
  const int eq = style.equipment;
  const float down = (second ? -0.45f : 0.05f) + 0.3f * targetRise;

  Pose aim = rest;
  aim.twist = -0.45f;
  aim.headYaw = 0.4f;
  aim.hand[kLeft].point = {-0.12f, 0.02f + 0.3f * down, 0.58f};
  aim.hand[kLeft].along = {0.05f, down, 1};
  aim.hand[kLeft].fingers = {1, 0, 0};
  aim.hand[kRight].point = {0.0f, -0.05f, 0.3f};
  aim.hand[kRight].bend = 1;
  aim.foot[kLeft] = {-0.14f, g, 0.12f};
  aim.foot[kRight] = {0.14f, g, -0.1f};
  if (variant == 2) {  // down on one knee
    aim.pelvisY = 0.5f;
    aim.foot[kLeft] = {-0.14f, g, 0.2f};
    aim.foot[kRight] = {0.14f, g, -0.42f};
    aim.footPitch[kRight] = -0.9f;
  }
  if (second) aim.lean = 0.15f;

  Pose nock = aim;
  nock.hand[kRight].point = {-0.06f, 0.02f + 0.3f * down, 0.42f};
  Pose drawn = nock;
  drawn.hand[kRight].point = {0.1f, 0.06f + 0.2f * down, 0.0f};
  drawn.lean -= 0.05f;
  Pose loosed = drawn;
  loosed.hand[kRight].point = {0.28f, 0.05f, -0.12f};
  loosed.hand[kRight].bend = 2;

  const int raise = second ? 9 : 11, nockFrames = second ? 8 : 9, drawFrames = second ? 9 : 12;
  CaptureStep out;
  out.parts.push_back({SampleKeys({{0, rest}, {raise - 1, aim}}), eq, 0});
  std::vector<Pose> n = SampleKeys({{0, aim}, {nockFrames - 1, nock}});
  out.parts.push_back({n, eq | item::kLeftBowArrow, 0});
  std::vector<Pose> d = SampleKeys({{0, nock}, {drawFrames - 1, drawn}});
  out.parts.push_back({d, eq | item::kLeftBowArrow | item::kLeftBowDrawn, 0});
  std::vector<Pose> r = SampleKeys({{0, drawn}, {3, loosed}, {16, loosed}, {31, rest}});
  out.parts.push_back({r, eq, kBowSound});
  out.impact = raise + nockFrames + drawFrames;
  return out;
}

}  // namespace

CaptureStep MakeBlow(const PieceStyle& style, int variant, bool second, float targetRise) {
  if (style.weapon == Weapon::Bow) return BowShot(style, variant, second, targetRise);
  return MeleeBlow(style, variant, second, targetRise);
}

int ImpactFrame(int attackerPiece, int variant, bool second) {
  // The timing does not depend on the body: any army's style will do. An
  // arrow takes a moment to fly.
  const PieceStyle style = StyleOf(attackerPiece, HumanBody());
  const int flight = style.weapon == Weapon::Bow ? 2 : 0;
  return MakeBlow(style, variant, second).impact + flight;
}

Pose HurtPose(const PieceStyle& style, int variant) {
  Pose p = style.rest;
  // Driven back, but not off its square, its weapon held upright close to
  // the body; a tail coils up beside the body.
  p.rootZ = -0.3f;
  p.yaw = variant == 2 ? -0.12f : 0.0f;
  p.foot[kLeft] = {-0.12f, g, -0.04f};
  p.foot[kRight] = {0.12f, g, 0.06f};
  p.lean = 0.22f;
  p.pelvisY -= 0.07f;
  p.headPitch = 0.25f;
  if (p.hand[kLeft].bend != 1) p.hand[kLeft].point = {-0.08f, -0.42f, 0.22f};
  p.hand[kRight].point.y -= 0.08f;
  for (HandControl& hand : p.hand) {
    if (hand.bend != 1) continue;  // an empty hand
    hand.point.x = std::clamp(hand.point.x, -0.2f, 0.2f);
    hand.point.z = std::min(hand.point.z, 0.15f);
    hand.along = {0, std::cos(p.lean), -std::sin(p.lean)};  // upright in spite of the lean
    hand.fingers = {};
  }
  p.tailLift = -0.2f;
  p.tailTurn = variant == 2 ? -1.5f : 1.5f;
  p.tailCurl = variant == 2 ? -0.95f : 0.95f;
  return p;
}

int FallLanding(int variant) { return variant == 1 ? 24 : 28; }

std::vector<Pose> MakeReaction(const PieceStyle& style, int variant, bool second) {
  const Pose& rest = style.rest;
  if (!second) {
    const Pose hurt = HurtPose(style, variant);
    Pose jolt = rest;
    jolt.rootZ = -0.08f;
    jolt.lean = -0.22f;
    jolt.roll = variant == 2 ? 0.2f : 0.0f;
    jolt.headPitch = -0.3f;
    jolt.pelvisY -= 0.04f;
    if (jolt.hand[kLeft].bend != 1) jolt.hand[kLeft].point = {-0.18f, -0.1f, 0.3f};
    jolt.tailLift = 0.5f;
    jolt.tailTurn = 0.5f * hurt.tailTurn;
    jolt.tailCurl = 0.5f * hurt.tailCurl;
    Pose back = Blend(jolt, hurt, 0.5f);
    back.foot[kLeft] = {-0.1f, g + 0.09f, 0.0f};
    back.foot[kRight] = {0.1f, g, 0.2f};
    back.lean = 0.0f;
    return SampleKeys({{0, rest}, {4, jolt}, {10, back}, {16, hurt}, {24, hurt}});
  }

  // The fall stays on the victim's own square: it buckles, drops to its
  // knees, slumps over them with its head hanging (variant 2 keeling over
  // to one side), and then sinks into the ground, leaving the square to the
  // attacker.
  const Pose hurt = HurtPose(style, variant);
  Pose buckle = hurt;
  buckle.pelvisY = rest.pelvisY - 0.25f;
  buckle.lean = variant == 1 ? 0.05f : 0.22f;
  buckle.headPitch = variant == 1 ? 0.1f : 0.4f;
  for (int side : {kLeft, kRight}) buckle.hand[side].point.x *= 1.3f;

  Pose kneel = buckle;
  kneel.rootZ = -0.16f;
  kneel.pelvisY = 0.5f;
  kneel.lean = 0.15f;
  kneel.foot[kLeft] = {-0.13f, g, -0.23f};
  kneel.foot[kRight] = {0.13f, g, -0.23f};
  kneel.footPitch = {-0.8f, -0.8f};
  kneel.roll = variant == 2 ? 0.25f : 0.0f;
  kneel.yaw = hurt.yaw + (variant == 2 ? 0.2f : 0.0f);

  Pose heap = kneel;
  heap.pelvisY = 0.38f;
  heap.rootZ = -0.2f;
  heap.lean = 0.25f;
  heap.neckLean = 0.25f;
  heap.headPitch = 0.5f;
  heap.headYaw = variant == 2 ? 0.4f : 0.0f;
  heap.roll = variant == 2 ? 0.3f : -0.08f;
  for (int side : {kLeft, kRight}) {
    const float x = side == kLeft ? -1.0f : 1.0f;
    heap.hand[side].point = {0.16f * x, -0.5f, 0.22f};
    heap.hand[side].along = {0, 1, 0};
    heap.hand[side].bend = 2;
  }

  Pose gone = heap;
  gone.rootY = -1.4f;
  const int landing = FallLanding(variant);
  return SampleKeys({{0, hurt}, {6, buckle}, {14, kneel}, {landing, heap}, {landing + 8, heap},
                     {landing + 24, gone}});
}

}  // namespace armygen
