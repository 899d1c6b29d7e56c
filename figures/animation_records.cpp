#include "figures/animation_records.h"

#include <algorithm>

namespace zv {
namespace {

// Steps of an attacker's script after which it waits for its victim (the
// first for "gothit1", the second for "gothit2"), and its last step.
struct AttackerSteps {
  int wait[2];
  int last;
};

AttackerSteps StepsOf(int16_t mode) {
  if (mode == kModeEnPassant) return {{2, 6}, 9};  // both "rotate1", both "rotate2" done
  return {{1, 4}, 6};                              // "rotate1" done, "rotate2" done
}

constexpr int kVictimLastStep = 2;

bool IsAttacker(int16_t mode) { return mode == kModeEnPassant || mode == kModeCapture; }

}  // namespace

int AnimationRecords::StepCount(const std::string& commands) {
  return 1 + static_cast<int>(std::count(commands.begin(), commands.end(), ','));
}

void AnimationRecords::BeforeDraw(int x, int y) {
  AnimationRecord& r = At(x, y);
  if (r.Mode != kModeAtRest) return;
  r.Commands = "stand";
  r.SubState = 0;
  r.Fortschritt = 0;
  r.Ready = false;
}

void AnimationRecords::NextStep(AnimationRecord& r) {
  r.SubState++;
  r.Fortschritt = 0;
  r.Ready = false;
  r.Recalc = true;
}

void AnimationRecords::Finish(AnimationRecord& r) {
  r.Mode = kModeAtRest;
  r.Commands = "stand";
  r.SubState = 0;
  r.Fortschritt = 0;
  r.Ready = false;
  r.Recalc = true;  // one more Draw rebuilds the rest pose in the cache
  r.RebuildAfterMove = true;
}

void AnimationRecords::MarkAllForRebuild() {
  for (auto& column : records_)
    for (AnimationRecord& r : column) r.Recalc = true;
}

bool AnimationRecords::AfterDraw(int x, int y, bool drawReady) {
  AnimationRecord& r = At(x, y);
  // A finished step keeps its frame count while the figure waits for its
  // partner, so it goes on showing the step's last keyframe.
  if (drawReady) r.Ready = true;
  r.Recalc = r.Mode != kModeAtRest;
  if (r.Mode == kModeAtRest) {
    r.Recalc = r.RebuildAfterMove;
    r.RebuildAfterMove = false;
    return false;
  }
  if (!r.Ready) {
    if (r.Fortschritt < 32767) r.Fortschritt++;
    return false;
  }

  switch (r.Mode) {
    case kModeCastling: {
      AnimationRecord& partner = PartnerOf(r);
      if (partner.Mode != kModeCastling) break;  // no partner to wait for
      if (!partner.Ready) return false;
      Finish(partner);
      Finish(r);
      return true;
    }
    case kModeEnPassant:
    case kModeCapture:
      if (IsAttacker(r.Mode) && PartnerOf(r).Mode == kModeVictim) return AdvanceAttacker(r);
      break;
    case kModeVictim:
      if (IsAttacker(PartnerOf(r).Mode)) return AdvanceVictim(r);
      break;
    default:
      break;
  }

  // A figure without partner: the next step, or the end of the script.
  if (r.SubState + 1 >= StepCount(r.Commands)) {
    Finish(r);
    return true;
  }
  NextStep(r);
  return false;
}

bool AnimationRecords::AdvanceAttacker(AnimationRecord& r) {
  AnimationRecord& victim = PartnerOf(r);
  const AttackerSteps steps = StepsOf(r.Mode);
  if (r.SubState >= steps.last) {
    if (!(victim.Ready && victim.SubState >= kVictimLastStep)) return false;
    Finish(victim);
    Finish(r);
    return true;
  }
  for (int k = 0; k < 2; ++k) {
    if (r.SubState != steps.wait[k]) continue;
    if (!(victim.Ready && victim.SubState == k)) return false;
    NextStep(victim);
    NextStep(r);
    return false;
  }
  NextStep(r);
  return false;
}

bool AnimationRecords::AdvanceVictim(AnimationRecord& r) {
  AnimationRecord& attacker = PartnerOf(r);
  const AttackerSteps steps = StepsOf(attacker.Mode);
  if (r.SubState >= kVictimLastStep) {
    if (!(attacker.Ready && attacker.SubState >= steps.last)) return false;
    Finish(attacker);
    Finish(r);
    return true;
  }
  // The victim waits after "start" and after "gothit1" for the attacker's
  // matching meeting point.
  if (!(attacker.Ready && attacker.SubState == steps.wait[r.SubState])) return false;
  NextStep(attacker);
  NextStep(r);
  return false;
}

}  // namespace zv
