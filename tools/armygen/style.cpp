#include "tools/armygen/style.h"

#include <stdexcept>

namespace armygen {
namespace {

HandControl Grip(Vector3 point, Vector3 along) {
  HandControl h;
  h.point = point;
  h.along = along;
  h.bend = 1;
  return h;
}

}  // namespace

HandControl HangingHand(Side side, const Body& body) {
  const float x = side == kLeft ? -1.0f : 1.0f;
  HandControl h;
  // Longer arms hang lower.
  h.point = {0.27f * x, -0.5f - 0.8f * (body.upperArm + body.forearm - 0.63f), 0.06f};
  h.along = {0, 0, 1};
  h.bend = 2;
  return h;
}

PieceStyle StyleOf(int piece, const Body& body) {
  PieceStyle s;
  Pose& p = s.rest;
  p.pelvisY = body.standPelvis;
  p.hand[kLeft] = HangingHand(kLeft, body);
  p.hand[kRight] = HangingHand(kRight, body);
  switch (piece) {
    case 0:  // pawn: a spear held upright
      s = {'P', "pawn", Weapon::Spear, item::kSpear | item::kBelt, p};
      s.rest.hand[kRight] = Grip({0.27f, -0.42f, 0.2f}, {0.03f, 1, 0.12f});
      break;
    case 1:  // knight: a long sword pointing forward and up, shoulder guards, a crested helmet
      s = {'H', "knight", Weapon::Sword,
           item::kSword | item::kShoulderGuards | item::kCrestedHelmet, p};
      s.rest.hand[kRight] = Grip({0.24f, -0.46f, 0.26f}, {0, 0.6f, 0.8f});
      break;
    case 2:  // bishop: a tall staff and a mitre
      s = {'B', "bishop", Weapon::Staff, item::kStaffLow | item::kBelt | item::kMitre, p};
      s.rest.hand[kRight] = Grip({0.3f, -0.42f, 0.16f}, {0.02f, 1, 0.05f});
      break;
    case 3:  // rook: an axe held up in front, a sword at the hip, a heavy helmet and a shield
      s = {'R', "rook", Weapon::Axe,
           item::kAxe | item::kBelt | item::kHipSwordRight | item::kHeavyHelmet |
               item::kShieldLeft,
           p};
      s.rest.hand[kRight] = Grip({0.27f, -0.44f, 0.22f}, {0.06f, 0.9f, 0.3f});
      break;
    case 4:  // queen: a bow in the left hand, pointing down, a quiver on the back, a diadem
      s = {'Q', "queen", Weapon::Bow, item::kBowLeft | item::kQuiver | item::kDiadem, p};
      s.rest.hand[kLeft] = Grip({-0.25f, -0.5f, 0.14f}, {0, -0.75f, 0.65f});
      s.rest.hand[kLeft].fingers = {1, 0, 0};
      break;
    case 5:  // king: a crown, a sword, a sceptre and a belt
      s = {'K', "king", Weapon::KingSword,
           item::kStandardSword | item::kMaceLeft | item::kBelt | item::kCrown, p};
      s.rest.hand[kRight] = Grip({0.25f, -0.46f, 0.24f}, {0, 0.6f, 0.8f});
      s.rest.hand[kLeft] = Grip({-0.26f, -0.44f, 0.2f}, {-0.03f, 1, 0.1f});
      break;
    default:
      throw std::logic_error("no piece " + std::to_string(piece));
  }
  return s;
}

}  // namespace armygen
