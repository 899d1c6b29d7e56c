#pragma once
// The script player: turns the time within an expanded script into the one
// keyframe to show, replaying the movement commands ("$V", "$T", "$R", "$A",
// "$F", "$S") from the script's start so that their effects carry over from
// step to step. It decides what to draw; the army object draws it.
#include <string>

#include "figures/army_data.h"
#include "platform/matrix.h"

namespace zv {

// Where and how the figure stands when a keyframe is drawn.
struct PlayedFrame {
  bool Drawn = false;    // false: the script has no keyframe at all so far
  int32_t Keyframe = -1; // index of the keyframe's count in PoseStore
  Vector3 Base, Facing, Up;
  int Equipment = 0;
  int SoundSlot = -1;    // a sound that starts in this frame, -1 for none
};

// script: the expansion of steps 0..SubState (commas, no "="); E: keyframes
// of the steps before the current one; P: frames played in the current step,
// by reference: it comes back increased by 1, or 0 when the current step has
// finished with this frame. gameSpeed 0.01 plays one keyframe per frame.
// B, D, U: base point, facing and up direction of the figure.
// A time past the script's last keyframe shows that keyframe (with the
// figure where it stood then), so a finished or waiting figure stays in
// sight; only a script without any keyframe so far draws nothing.
PlayedFrame PlayScript(const ArmyData& army, const std::string& script, int E, int& P,
                       double gameSpeed, Vector3 B, Vector3 D, Vector3 U);

}  // namespace zv
