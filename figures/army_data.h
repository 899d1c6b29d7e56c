#pragma once
// The tables of one army data file: for every piece type the texts of its
// script steps (in variants), the keyframes and their named sequences, and
// the army's sounds. FHuman and FRidu each own one; the file is read once
// when the army object's GameType is set (the format is described in
// army_data_loader.cpp).
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sound.h"

namespace zv {

// A data file that cannot be read, or a script step the tables lack.
// The message names the file and line, or the army, piece and step.
class ArmyDataError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The script steps an army data file defines, each with its number of lists
// (one list per heading, distance, victim, attacker or castling number).
enum StepKind {
  kStepStart,
  kStepRotate1,
  kStepRotate2,
  kStepHit1,
  kStepHit2,
  kStepGotHit1,
  kStepGotHit2,
  kStepWalk,
  kStepWalkDiag,
  kStepEnd,
  kStepRochade,
  kStepKinds
};

struct StepKindInfo {
  const char* scriptName;  // keyword in move scripts
  const char* fileName;    // keyword in the data file
  int lists;               // valid arguments 0 .. lists - 1
  bool byPiece;            // argument is a piece letter, not "(number)"
};
const StepKindInfo& InfoOf(StepKind kind);
// The step of a keyword, or kStepKinds when there is none.
StepKind StepKindOfScriptName(const std::string& keyword);
StepKind StepKindOfFileName(const std::string& keyword);

// Piece index 0..5 of a letter "P", "H", "B", "R", "Q", "K" (the first
// character after leading blanks, any case), 100 for "S" (a sound line),
// -1 for anything else.
int PieceIndexOfLetter(const std::string& text);
char LetterOfPieceIndex(int piece);

// The content of a step line: the text after its first "=", with every blank
// and double quote removed.
std::string StepContent(const std::string& rest);

// The step texts of one piece type. Each text is its variant tags ("[0]"
// for "#1", ...) followed by the content.
struct PieceSteps {
  std::string Stand;
  std::array<std::vector<std::vector<std::string>>, kStepKinds> Lists;
  PieceSteps();
};

// A named run of keyframes in PoseStore.
struct PoseSequence {
  std::string Name;
  int32_t First = 0;  // index of the first keyframe's count in PoseStore
  int32_t Frames = 0;
};

class ArmyData {
public:
  // Empties everything; the name is kept for messages.
  void Clear();

  // Reads the file `name` + ".dat" from the current folder (letter case of
  // the name ignored). minimumPoseValues: every keyframe must carry at least
  // this many numbers. Throws ArmyDataError naming the file (and the line)
  // when the file is missing or a line cannot be read; the tables then keep
  // what was read before.
  void Load(const std::string& name, int minimumPoseValues);
  // The same from the text of a file named `file` (for messages).
  void LoadText(const std::string& file, const std::string& text, int minimumPoseValues);

  // One line of the file: a step, stand or sound line without its "$", and a
  // keyframe line. Throw ArmyDataError with a message naming what is wrong
  // (Load adds the file and line). ReadStepLine returns the content it kept
  // for a step or stand ("" for any other line).
  std::string ReadStepLine(const std::string& line);
  void ReadPoseLine(const std::string& line, int minimumPoseValues = 0);

  // Frames of the first sequence named exactly `name`; 0 when there is none.
  int SequenceFrames(const std::string& name) const;
  // Index in PoseStore of the count of keyframe k of the sequence `name`;
  // -1 when there is no such sequence or keyframe.
  int32_t KeyframeStart(const std::string& name, int k) const;

  // The list of texts a script token ("rotate1(7)", "end") plays for a
  // piece. Throws ArmyDataError naming the army, piece and step when the
  // keyword is unknown or the argument out of range.
  const std::vector<std::string>& LookupStep(int piece, const std::string& token) const;

  // The content of the list's text for the variant Number mod VariantCount
  // (the first variant when the file has no variant tags); variant 0 when no
  // text has the variant; "" when neither exists.
  std::string SelectVariant(const std::vector<std::string>& list, int Number) const;

  std::string Name;  // the army data set, for messages
  std::array<PieceSteps, 6> StepTable;
  std::vector<float> PoseStore;
  std::vector<PoseSequence> PoseSequences;
  int VariantCount = 0;
  std::vector<SoundRef> Sounds = std::vector<SoundRef>(1);  // slot 0 always exists
  // What Load found amiss without stopping, each naming the file and line:
  // sounds that could not be loaded (the slot stays silent), lines with an
  // unknown step keyword or piece letter (left out), sequence names that
  // steps play but no keyframe line defines (they count no frames: a file
  // cut short shows here), and a file without any keyframe.
  std::vector<std::string> LoadWarnings;

private:
  void WarnOfUndefinedSequences(const std::string& file,
                                const std::vector<std::pair<std::string, size_t>>& played);
  static void AppendLine(std::vector<std::string>& list, const std::string& text);
  void ReadSoundLine(const std::string& line);
  // A load warning, named by the file and line being read.
  void Warn(const std::string& text);

  std::string where_;         // "file, line n" while Load reads a line
  size_t unshownWarnings_ = 0;  // warnings beyond the most kept
};

}  // namespace zv
