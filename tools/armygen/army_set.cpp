/*
 * Generates the whole army data file for one army facing another: MakeArmyDataFile registers the
 * sound slots, then runs a PieceWriter for each of the six piece types over one shared ArmyFile.
 * Each PieceWriter builds pose clips from its piece's style, writes them as named sequences, and
 * writes step lines whose contents chain the equipment command, "$" commands with amounts, sounds
 * and sequence names. WriteAll makes the still sequence first because the stand, reaction and
 * castling steps reuse its name. The opposing body enters only through the height difference
 * handed to the blows.
 */
#include "tools/armygen/army_set.h"

#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

#include "tools/armygen/army_file.h"
#include "tools/armygen/clip.h"
#include "tools/armygen/combat.h"
#include "tools/armygen/locomotion.h"

namespace armygen {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Indexed by piece number 0 to 5; the blows take only the first five as victims, the reactions all
// six as attackers.
constexpr const char* kPieceLetters = "PHBRQK";
// The variant tags a step gets when it names none of its own.
const std::vector<int> kBothVariants = {1, 2};

// Only "human" and "ridu" are known; any other spelling, letter case included, throws.
const Body& BodyOf(const std::string& army) {
  if (army == "human") return HumanBody();
  if (army == "ridu") return RiduBody();
  throw std::invalid_argument("no army \"" + army + "\" (human or ridu)");
}

// Turn of a heading 0..7 from the figure's forward direction: a multiple of
// 45 degrees, or for a knight the direction of its jump; positive turns left.
float HeadingAngle(int heading, bool knight) {
  if (knight) {
    static const int jump[8][2] = {{-1, 2}, {-2, 1}, {-2, -1}, {-1, -2},
                                   {1, -2}, {2, -1}, {2, 1},   {1, 2}};
    // atan2 of the negated first offset over the second gives the jump's angle: heading 0, offset
    // (-1, 2), turns by atan2(1, 2), about 0.46 radians.
    return std::atan2(float(-jump[heading][0]), float(jump[heading][1]));
  }
  // Headings 5 to 7 become negative turns, keeping every angle in -3pi/4..pi: heading 4 is pi,
  // heading 6 is -pi/2.
  return heading <= 4 ? heading * kPi / 4 : (heading - 8) * kPi / 4;
}

// Writes every step of one piece type, and the sequences they play, into
// the army data file.
class PieceWriter {
public:
  PieceWriter(ArmyFile& file, int piece, const Body& opposing)
      : file_(file), piece_(piece), style_(StyleOf(piece, file.body())), opposing_(opposing) {
    letter_ = std::string(1, style_.letter);
    // Every step content of this piece opens with this $F command carrying the style's equipment
    // number.
    equip_ = "$F" + std::to_string(style_.equipment);
  }

  void WriteAll() {
    still_ = file_.AddSequence(letter_ + "_still", Hold(style_.rest, 1));
    Step("stand", "", equip_ + "," + still_);
    WriteStartAndEnd();
    WriteTurns();
    WriteWalks();
    WriteBlows();
    WriteReactions();
    WriteCastling();
  }

private:
  void Step(const std::string& keyword, const std::string& argument, const std::string& content,
            const std::vector<int>& variants = kBothVariants) {
    file_.AddStep(style_.letter, keyword, argument, variants, content);
  }

  std::string Seq(const std::string& what, const std::vector<Pose>& frames) {
    return file_.AddSequence(letter_ + "_" + what, frames);
  }

  void WriteStartAndEnd() {
    Pose ready = style_.rest;
    ready.pelvisY -= 0.03f;
    ready.lean = 0.06f;
    ready.headPitch = 0.08f;
    ready.tailLift = 0.25f;
    Step("start", "", equip_ + "," + Seq("start", SampleKeys({{0, style_.rest}, {3, ready}, {6, style_.rest}})));
    Pose settle = style_.rest;
    settle.pelvisY -= 0.025f;
    settle.headPitch = -0.05f;
    Step("end", "", equip_ + "," + Seq("end", SampleKeys({{0, style_.rest}, {3, settle}, {6, style_.rest}})));
  }

  // The sequence that turns the body by `angle` (after the facing has been
  // turned by it), made once per angle.
  std::string TurnSequence(float angle) {
    // Keyed in thousandths of a radian, so equal turns share one sequence: -0.4636 gives key -464
    // and a name ending "_turnm464".
    const long key = std::lround(angle * 1000);
    auto found = turns_.find(key);
    if (found != turns_.end()) return found->second;
    const std::string name =
        Seq("turn" + std::string(key < 0 ? "m" : "") + std::to_string(std::labs(key)),
            Turn(style_, -angle, 0));
    turns_[key] = name;
    return name;
  }

  void WriteTurns() {
    for (int h = 0; h < 8; ++h) {
      const float a = HeadingAngle(h, piece_ == 1);
      const std::string arg = "(" + std::to_string(h) + ")";
      if (std::fabs(a) < 1e-6f) {  // no "$A" at all: an amount of 0 turns by one radian
        Step("rotate1", arg, equip_ + "," + TurnSequence(0));
        Step("rotate2", arg, equip_ + "," + TurnSequence(0));
        continue;
      }
      // rotate1 turns by the heading's angle and rotate2 by its opposite, each with the sequence
      // made for its own amount.
      Step("rotate1", arg, equip_ + ",$A" + Amount(a) + "," + TurnSequence(a));
      Step("rotate2", arg, equip_ + ",$A" + Amount(-a) + "," + TurnSequence(-a));
    }
  }

  // Sequences for the parts of frames [from, to] of a clip, cut at the
  // footfalls inside; returns the content that plays them.
  std::string Parts(const std::string& what, const std::vector<Pose>& clip, int from, int to,
                    const std::vector<int>& footfalls, bool soundFirst) {
    // Cuts lie at from and at each footfall strictly between from and to; with from 0, to 40 and
    // footfalls {15, 30, 40} the parts are 0..14, 15..29 and 30..40.
    std::vector<int> cuts = {from};
    for (int f : footfalls)
      if (f > from && f < to) cuts.push_back(f);
    std::string content;
    for (size_t i = 0; i < cuts.size(); ++i) {
      const int a = cuts[i], b = i + 1 < cuts.size() ? cuts[i + 1] - 1 : to;
      const std::string name =
          Seq(what + std::to_string(i), {clip.begin() + a, clip.begin() + b + 1});
      // A step sound precedes every part after the first; soundFirst puts one before the first
      // part as well.
      if (i > 0 || soundFirst) content += ",$S" + std::to_string(kStepSound);
      content += "," + name;
    }
    return content;
  }

  // Walks of 1 to 8 squares of length `unit` along the facing, chained from
  // a first square, middle squares and a last square.
  void WriteWalkChain(const std::string& keyword, const std::string& what, float unit, int count,
                      int framesPerStep) {
    WalkPlan one;
    // The one-square walk is made on its own, starting at -unit on the third axis, with fixed
    // timing whatever framesPerStep says.
    one.from = {0, 0, -unit};
    one.steps = 2;
    one.framesPerStep = 15;
    one.closingFrames = 12;
    const Walk single = MakeWalk(style_, one);
    const std::string oneContent =
        Parts(what + "1_", single.frames, 0, int(single.frames.size()) - 1, single.footfalls, false);

    WalkPlan three;
    three.from = {0, 0, -3 * unit};
    three.steps = 6;
    three.framesPerStep = framesPerStep;
    const Walk w = MakeWalk(style_, three);
    const std::vector<Pose>& frames = w.frames;
    // footfalls[1] and footfalls[3] are taken as the ends of the first and second squares, so this
    // walk must report at least four footfalls.
    const int firstEnd = w.footfalls[1], middleEnd = w.footfalls[3];
    // The walk is three squares long; each square's part is drawn from the
    // base point that square ends on.
    std::vector<Pose> first = frames;
    Shift(first, 0, 2 * unit);
    std::vector<Pose> middle = frames;
    Shift(middle, 0, unit);
    const std::string firstContent = Parts(what + "A", first, 0, firstEnd, w.footfalls, false);
    const std::string middleContent =
        Parts(what + "B", middle, firstEnd + 1, middleEnd, w.footfalls, true);
    const std::string lastContent =
        Parts(what + "C", frames, middleEnd + 1, int(frames.size()) - 1, w.footfalls, true);

    // Each square's part is preceded by "$V" with the square length; argument (n) walks n + 1
    // squares, so (2) is first part, one middle part, last part.
    const std::string commit = ",$V" + Amount(unit);
    for (int n = 0; n < count; ++n) {
      std::string content = equip_;
      if (n == 0) {
        content += commit + oneContent;
      } else {
        content += commit + firstContent;
        for (int k = 1; k < n; ++k) content += commit + middleContent;
        content += commit + lastContent;
      }
      Step(keyword, "(" + std::to_string(n) + ")", content);
    }
  }

  void WriteWalks() {
    if (piece_ == 1) {
      const float d = std::sqrt(5.0f);
      const std::vector<Pose> leap = Leap(style_, d);
      // The knight's one leap content, with $V of sqrt(5) and a step sound at frame 28, serves all
      // eight headings.
      const std::string content =
          equip_ + ",$V" + Amount(std::sqrt(5.0)) + Parts("leap", leap, 0, int(leap.size()) - 1, {28}, false);
      for (int h = 0; h < 8; ++h) Step("walk", "(" + std::to_string(h) + ")", content);
    } else {
      WriteWalkChain("walk", "walk", 1, 8, 11);
    }
    // Longer strides on the diagonal keep a long move within four seconds.
    WriteWalkChain("walkdiag", "diag", std::sqrt(2.0f), 7, 11);
  }

  std::string CaptureContent(const CaptureStep& step, const std::string& what) {
    std::string content = equip_;
    int equipment = style_.equipment;
    for (size_t i = 0; i < step.parts.size(); ++i) {
      const ClipPart& part = step.parts[i];
      // A part equipment of 0 means the style's own; $F is written only where the wanted equipment
      // differs from the one last set.
      const int wanted = part.equipment ? part.equipment : style_.equipment;
      if (wanted != equipment) content += ",$F" + std::to_string(wanted);
      equipment = wanted;
      // A sound of 0 writes no $S.
      if (part.sound) content += ",$S" + std::to_string(part.sound);
      content += "," + Seq(what + "_" + std::to_string(i), part.frames);
    }
    return content;
  }

  void WriteBlows() {
    // The opposing stand height minus the own one; positive when the opposing figure stands
    // higher.
    const float rise = opposing_.standPelvis - file_.body().standPelvis;
    for (int blow = 1; blow <= 2; ++blow)
      for (int v = 1; v <= 2; ++v) {
        const std::string keyword = "hit" + std::to_string(blow);
        const std::string content = CaptureContent(MakeBlow(style_, v, blow == 2, rise),
                                                   keyword + "v" + std::to_string(v));
        // Each of the four blow and variant contents is written once per victim letter, tagged
        // with that variant only.
        for (int victim = 0; victim < 5; ++victim)
          Step(keyword, std::string(1, kPieceLetters[victim]), content, {v});
      }
  }

  void WriteReactions() {
    for (int v = 1; v <= 2; ++v) {
      const std::string flinch = Seq("flinch" + std::to_string(v), MakeReaction(style_, v, false));
      const std::string hurt = Seq("hurt" + std::to_string(v), Hold(HurtPose(style_, v), 1));
      const std::vector<Pose> fall = MakeReaction(style_, v, true);
      const int landing = FallLanding(v);
      const std::string fallA = Seq("fall" + std::to_string(v) + "a", {fall.begin(), fall.begin() + landing});
      // The fall is split at FallLanding(v) so that the fall sound can stand between the halves;
      // the landing frame opens the second half.
      const std::string fallB = Seq("fall" + std::to_string(v) + "b", {fall.begin() + landing, fall.end()});
      for (int attacker = 0; attacker < 6; ++attacker) {
        const std::string arg(1, kPieceLetters[attacker]);
        std::string first = equip_;
        // The still sequence is repeated ImpactFrame times for this attacker and variant, delaying
        // the hurt sound and flinch by that many plays.
        for (int k = 0; k < ImpactFrame(attacker, v, false); ++k) first += "," + still_;
        first += ",$S" + std::to_string(kHurtSound) + "," + flinch;
        Step("gothit1", arg, first, {v});
        std::string second = equip_;
        for (int k = 0; k < ImpactFrame(attacker, v, true); ++k) second += "," + hurt;
        // Struck down, it lets go of its weapon: nothing it held reaches out
        // of its square while it falls.
        second += ",$F" + std::to_string(WornOnly(style_.equipment));
        second += ",$S" + std::to_string(kHurtSound) + "," + fallA;
        second += ",$S" + std::to_string(kFallSound) + "," + fallB;
        Step("gothit2", arg, second, {v});
      }
    }
  }

  void WriteCastling() {
    const bool king = piece_ == 5, rook = piece_ == 3;
    for (int n = 0; n < 4; ++n) {
      const std::string arg = "(" + std::to_string(n) + ")";
      if (!king && !rook) {  // only king and rook castle
        Step("roch", arg, equip_ + "," + still_);
        continue;
      }
      // Sideways distance to the right: queen side 0 and 2, king side 1 and 3;
      // White's right is Black's left.
      static const float kKing[4] = {-2, 2, 2, -2};
      static const float kRook[4] = {3, -2, -3, 2};
      const float d = king ? kKing[n] : kRook[n];
      // The figure turns sideways for the walk: -pi/2 for a move to the right (positive d), pi/2
      // to the left.
      const float yaw = d > 0 ? -kPi / 2 : kPi / 2;
      std::vector<Pose> clip = Turn(style_, 0, yaw, -d, 0, 14);
      WalkPlan plan;
      plan.from = {-d, 0, 0};
      plan.to = {0, 0, 0};
      plan.yaw = yaw;
      // A distance of 3 (rook) gets six steps of 10 frames and 6 closing frames; a distance of 2
      // gets four steps of 14 and 10.
      plan.steps = std::fabs(d) > 2.5f ? 6 : 4;
      plan.framesPerStep = plan.steps == 6 ? 10 : 14;
      plan.closingFrames = plan.steps == 6 ? 6 : 10;
      plan.bend = 0.3f;
      plan.bendDirection = {0, 0, king ? 1.0f : -1.0f};  // the king passes in front of the rook
      const Walk walk = MakeWalk(style_, plan);
      // Footsteps on the way, counted in frames of the whole clip.
      std::vector<int> footfalls;
      // The walk's frame 0 is dropped at the join, so its frame f lands at index clip.size() - 1 +
      // f: after a 15-frame turn, walk footfall 14 becomes clip frame 28.
      for (int f : walk.footfalls) footfalls.push_back(int(clip.size()) - 1 + f);
      clip.insert(clip.end(), walk.frames.begin() + 1, walk.frames.end());
      const std::vector<Pose> back = Turn(style_, yaw, 0, 0, 0, 14);
      // The turn back also drops its first frame at the join.
      clip.insert(clip.end(), back.begin() + 1, back.end());
      // $R carries the signed sideways distance; only the king's content adds the fanfare.
      std::string content = equip_ + ",$R" + Amount(d);
      if (king) content += ",$S" + std::to_string(kFanfareSound);
      content += Parts("castle" + std::to_string(n) + "_", clip, 0, int(clip.size()) - 1, footfalls, false);
      Step("roch", arg, content);
    }
  }

  ArmyFile& file_;
  int piece_;
  PieceStyle style_;
  const Body& opposing_;
  std::string letter_, equip_, still_;
  // Turn sequences made so far, keyed by thousandths of a radian, so each angle's sequence is
  // written once per piece.
  std::map<long, std::string> turns_;
};

}  // namespace

std::string MakeArmyDataFile(const std::string& ownArmy, const std::string& opposingArmy) {
  // An unknown own army throws here, an unknown opposing army in the first PieceWriter, before any
  // text is returned.
  const Body& own = BodyOf(ownArmy);
  ArmyFile file(own);
  file.AddSound(kStepSound, "step.wav");
  file.AddSound(kSwordSound, "sword.wav");
  file.AddSound(kBlowSound, "blow.wav");
  file.AddSound(kBowSound, "bow.wav");
  file.AddSound(kSwingSound, "swing.wav");
  // The hurt sound is the only slot whose file depends on the army.
  file.AddSound(kHurtSound, ownArmy == "ridu" ? "hiss.wav" : "groan.wav");
  file.AddSound(kFallSound, "fall.wav");
  file.AddSound(kFanfareSound, "fanfare.wav");
  // Sequence names begin with each piece's style letter, and AddSequence throws on any name made
  // twice across the whole file.
  for (int piece = 0; piece < 6; ++piece) PieceWriter(file, piece, BodyOf(opposingArmy)).WriteAll();
  return file.Text();
}

}  // namespace armygen
