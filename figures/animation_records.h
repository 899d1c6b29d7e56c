#pragma once
// Animation records: one per board square, the state with which the game flow
// drives a figure through its move script frame by frame. The game flow calls
// Draw on the army object with a record's fields and hands the answer to
// AfterDraw, which advances the record by the step rules below and pairs
// attacker and victim (or king and rook) so that they act in step: a victim's
// "gothit1" starts with its attacker's "hit1", its "gothit2" with "hit2", and
// king and rook end their castling together.
#include <cstdint>
#include <string>

namespace zv {

// What a square's figure is doing; the numbers are the move kinds the rules
// object reports (plain move, castling, en passant, capture), plus the victim.
enum AnimationMode : int16_t {
  kModeAtRest = 0,
  kModePlainMove = 1,     // a move without partner
  kModeCastling = 2,      // king and rook, one "rochade" step each
  kModeEnPassant = 3,     // attacker of an en passant capture
  kModeCapture = 4,       // attacker of any other capture
  kModeVictim = 5,        // the captured piece
};

struct AnimationRecord {
  int16_t Mode = kModeAtRest;
  int16_t Fortschritt = 0;  // frames already played in the current step
  bool Recalc = true;       // rebuild the square's figure in the next Draw
  int16_t SubState = 0;     // index of the script step now playing
  int16_t Number = 0;       // the move's variant number
  std::string Commands = "stand";
  bool Ready = false;       // the current step has finished (maybe waiting)
  int16_t PartnerX = 0, PartnerY = 0;
  // Set when the record comes back to rest: its square is rebuilt in the
  // first Draw after the displayed position has been refreshed, even when
  // its partner ended the move earlier in the same pass.
  bool RebuildAfterMove = false;
};

class AnimationRecords {
public:
  AnimationRecord& At(int x, int y) { return records_[x & 7][y & 7]; }
  const AnimationRecord& At(int x, int y) const { return records_[x & 7][y & 7]; }

  // Before the Draw of an occupied square: a figure at rest plays "stand"
  // from its beginning.
  void BeforeDraw(int x, int y);

  // After the Draw of an occupied square, with the Ready that Draw reported.
  // Advances the record (and, at a meeting point, its partner). True when
  // this call finished the move: the records involved are back at rest and
  // the game flow refreshes the displayed position after the pass.
  bool AfterDraw(int x, int y, bool drawReady);

  // Every record rebuilds its figure at the next Draw (new game, new army).
  void MarkAllForRebuild();

  // Number of steps of a script ("a,b,c" has 3).
  static int StepCount(const std::string& commands);

private:
  AnimationRecord& PartnerOf(const AnimationRecord& r) { return At(r.PartnerX, r.PartnerY); }
  static void NextStep(AnimationRecord& r);
  static void Finish(AnimationRecord& r);
  bool AdvanceAttacker(AnimationRecord& r);
  bool AdvanceVictim(AnimationRecord& r);

  AnimationRecord records_[8][8];
};

}  // namespace zv
