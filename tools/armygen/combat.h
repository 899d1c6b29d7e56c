#pragma once
// Captures: the attacker's two blows (from where it stands, then on the
// victim's square) and the victim's two reactions (a flinch that drives it
// back, then its fall). Each comes in two variants. A reaction waits, still,
// for the moment its attacker's blow lands.
#include <string>
#include <vector>

#include "tools/armygen/style.h"

namespace armygen {

// One step of a capture as clips: the clips play one after the other; a
// clip may change the Equipment before it and start a sound with it.
struct ClipPart {
  std::vector<Pose> frames;
  int equipment = 0;  // 0: the piece's own
  int sound = 0;      // 0: none
};
struct CaptureStep {
  std::vector<ClipPart> parts;
  int impact = 0;  // frame of the step at which the blow lands
};

// variant 1 or 2; second: the blow struck on the victim's square.
// targetRise: how much higher than the attacker's own the victim's body is
// (the blows aim at it).
CaptureStep MakeBlow(const PieceStyle& style, int variant, bool second, float targetRise = 0);

// Frame of the step at which the attacker's blow lands (the same for both
// armies, so a victim of either army can wait for it).
int ImpactFrame(int attackerPiece, int variant, bool second);

// The victim's reaction after it has waited: the flinch (first) or the fall
// (second). Starts from the pose the victim holds while it waits.
std::vector<Pose> MakeReaction(const PieceStyle& style, int variant, bool second);

// The pose a victim holds while it waits for the second blow.
Pose HurtPose(const PieceStyle& style, int variant);

// Frame of the fall at which the victim lands on the ground (the fall sound
// starts there).
int FallLanding(int variant);

}  // namespace armygen
