/*
 * Holds the fixed table of step keywords and answers lookups into the tables an army data file
 * fills. The loader fills StepTable, PoseStore and PoseSequences. LookupStep turns a script token
 * into the list of variant texts for one piece, and SelectVariant picks one of those texts by move
 * number and strips its tags. KeyframeStart walks PoseStore to find where a keyframe begins. Bad
 * tokens make LookupStep throw ArmyDataError naming the army, piece and step.
 */
#include "figures/army_data.h"

#include <algorithm>
#include <cctype>

#include "text/text.h"

namespace zv {
namespace {

// Each entry gives the keyword in scripts and in data files, the number of argument lists, and
// whether the argument is a piece letter; only rochade's two keywords differ. Entries are indexed
// by StepKind, so their order must follow the enum.
const StepKindInfo kSteps[kStepKinds] = {
    {"start", "start", 1, false},       {"rotate1", "rotate1", 8, false},
    {"rotate2", "rotate2", 8, false},   {"hit1", "hit1", 5, true},
    {"hit2", "hit2", 5, true},          {"gothit1", "gothit1", 6, true},
    {"gothit2", "gothit2", 6, true},    {"walk", "walk", 8, false},
    {"walkdiag", "walkdiag", 7, false}, {"end", "end", 1, false},
    {"rochade", "roch", 4, false},
};

// A letter's position in this string is its piece index, so "Q" is 4.
const char kPieceLetters[] = "PHBRQK";

}  // namespace

const StepKindInfo& InfoOf(StepKind kind) { return kSteps[kind]; }

// An exact, case-sensitive match; LookupStep and the loader lower the keyword before calling.
StepKind StepKindOfScriptName(const std::string& keyword) {
  for (int k = 0; k < kStepKinds; ++k)
    if (keyword == kSteps[k].scriptName) return StepKind(k);
  return kStepKinds;
}

StepKind StepKindOfFileName(const std::string& keyword) {
  for (int k = 0; k < kStepKinds; ++k)
    if (keyword == kSteps[k].fileName) return StepKind(k);
  return kStepKinds;
}

int PieceIndexOfLetter(const std::string& text) {
  const std::string trimmed = TrimText(text);
  if (trimmed.empty()) return -1;
  // Only the first character after trimming counts, so " qx" gives 4.
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(trimmed[0])));
  if (letter == 'S') return 100;
  for (int i = 0; i < 6; ++i)
    if (kPieceLetters[i] == letter) return i;
  return -1;
}

char LetterOfPieceIndex(int piece) { return piece >= 0 && piece < 6 ? kPieceLetters[piece] : '?'; }

std::string StepContent(const std::string& rest) {
  const size_t eq = rest.find('=');
  if (eq == std::string::npos) throw ArmyDataError("a step line needs '=' before its content");
  std::string content;
  for (char c : rest.substr(eq + 1))
    if (c != ' ' && c != '"') content += c;
  return content;
}

// Sizing every step's lists up front lets the loader and LookupStep index them directly by
// argument.
PieceSteps::PieceSteps() {
  for (int k = 0; k < kStepKinds; ++k) Lists[k].resize(kSteps[k].lists);
}

void ArmyData::Clear() {
  StepTable = {};
  PoseStore.clear();
  PoseSequences.clear();
  VariantCount = 0;
  // Slot 0 is kept, so the header's promise that it always exists still holds after clearing.
  Sounds.assign(1, nullptr);
  LoadWarnings.clear();
}

void ArmyData::AppendLine(std::vector<std::string>& list, const std::string& text) {
  list.push_back(text);
}

int ArmyData::SequenceFrames(const std::string& name) const {
  for (const PoseSequence& s : PoseSequences)
    if (s.Name == name) return s.Frames;
  return 0;
}

int32_t ArmyData::KeyframeStart(const std::string& name, int k) const {
  for (const PoseSequence& s : PoseSequences) {
    if (s.Name != name) continue;
    if (k < 0 || k >= s.Frames) return -1;
    int32_t index = s.First;
    // Each keyframe is stored as its value count followed by that many values, so skipping one
    // keyframe moves count + 1 entries: from First 10 with 53 values, keyframe 1 starts at 64.
    for (int i = 0; i < k; ++i) index += static_cast<int32_t>(PoseStore[index]) + 1;
    return index;
  }
  return -1;
}

const std::vector<std::string>& ArmyData::LookupStep(int piece, const std::string& token) const {
  const std::string lowered = LowerText(token);
  const size_t open = lowered.find('(');
  const std::string keyword = lowered.substr(0, open);
  const StepKind kind = StepKindOfScriptName(keyword);
  const auto fail = [&](const std::string& why) -> ArmyDataError {
    return ArmyDataError("army " + Name + ", piece " + LetterOfPieceIndex(piece) + ", step \"" +
                         token + "\": " + why);
  };
  if (piece < 0 || piece > 5) throw fail("no such piece");
  if (kind == kStepKinds) throw fail("no such step");
  // Without "(" the argument is 0; "rotate1(7)" yields 7, while 7.5 or 8 is refused below.
  const double argument = open == std::string::npos ? 0 : NumberAtStart(lowered.substr(open + 1));
  const auto& lists = StepTable[piece].Lists[kind];
  if (argument < 0 || argument >= lists.size() || argument != static_cast<int>(argument))
    throw fail("argument out of range 0.." + std::to_string(lists.size() - 1));
  return lists[static_cast<size_t>(argument)];
}

std::string ArmyData::SelectVariant(const std::vector<std::string>& list, int Number) const {
  const auto content = [](const std::string& text) {
    const size_t last = text.rfind(']');
    return last == std::string::npos ? text : text.substr(last + 1);
  };
  if (VariantCount <= 0) return list.empty() ? std::string() : content(list.front());
  int number = Number;
  for (;;) {
    // Negative numbers wrap too: Number -1 with VariantCount 3 gives the tag "[2]".
    const std::string tag = "[" + std::to_string(((number % VariantCount) + VariantCount) % VariantCount) + "]";
    for (const std::string& text : list)
      if (text.find(tag) != std::string::npos) return content(text);
    // The second pass tries variant 0 as the fallback; if that also fails, "" is returned.
    if (number == 0) return {};
    number = 0;
  }
}

}  // namespace zv
