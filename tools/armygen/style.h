#pragma once
// What tells the six pieces apart, the same in both armies: the headgear, the
// weapon in hand, the worn items (as Equipment bits for the "$F" command) and
// the rest pose that holds them.
#include <string>

#include "tools/armygen/rig.h"

namespace armygen {

enum class Weapon { Spear, Sword, Staff, Axe, Bow, KingSword };

// Equipment bits of the figures' items.
namespace item {
constexpr int kStaffLow = 9;       // staff held near its lower end (right hand)
constexpr int kBowLeft = 2 * 16;   // bow in the left hand
constexpr int kStandardSword = 3;
constexpr int kSword = 4;
constexpr int kAxe = 5;
constexpr int kSpear = 6;
constexpr int kMaceLeft = 7 * 16;  // a mace in the left hand, carried as a sceptre
constexpr int kBelt = 256;
constexpr int kHipSwordRight = 1024;
constexpr int kQuiver = 8192;
constexpr int kShoulderGuards = 16384;
constexpr int kLeftBowDrawn = 131072;
constexpr int kLeftBowArrow = 262144;
// Headgear: a number times 524288.
constexpr int kCrown = 1 * 524288;
constexpr int kDiadem = 2 * 524288;
constexpr int kMitre = 3 * 524288;
constexpr int kCrestedHelmet = 4 * 524288;
constexpr int kHeavyHelmet = 5 * 524288;
constexpr int kShieldLeft = 4194304;  // a round shield on the left forearm
}  // namespace item

// Sound slots of the army data files ("$S[slot]=file").
enum SoundSlot {
  kStepSound = 1,
  kSwordSound,
  kBlowSound,
  kBowSound,
  kSwingSound,
  kHurtSound,
  kFallSound,
  kFanfareSound,
};

// What a piece still wears once it has let go of what it held: the
// Equipment without hand items and bow options (never 0, which "$F" reads
// as 1: item 8 is an empty hand).
constexpr int WornOnly(int equipment) {
  const int worn = equipment & ~(0xFF | (15 << 15));
  return worn != 0 ? worn : 8;
}

struct PieceStyle {
  char letter;     // "P", "H", "B", "R", "Q", "K"
  std::string name;
  Weapon weapon;
  int equipment;   // Equipment at rest and on the move
  Pose rest;       // standing, the weapon held ready
};

// Piece index 0..5 (pawn .. king) for an army's body.
PieceStyle StyleOf(int piece, const Body& body);

// An empty hand hanging at the side.
HandControl HangingHand(Side side, const Body& body);

}  // namespace armygen
