// Reading an army data file.
//
// An army data file ("human-ridu.dat": the own army, "-", the opposing army)
// is a text file of lines ended by LF (a CR before the LF is dropped). Blank
// lines are skipped. Four kinds of line:
//
// 1. Step line: "$", the piece letter ("P" pawn, "H" knight, "B" bishop,
//    "R" rook, "Q" queen, "K" king) as the very first character after the
//    "$", "[", the step keyword, "]", the argument, one or more variant tags
//    "#1", "#2", ..., "=" and the content:
//        $P[start]#1=pawn_start,$V0.5
//        $H[rotate1](7)#1#3=knight_turn_7
//        $Q[hit1]P#2=queen_strike_low,$S3,queen_strike_end
//        $K[roch](1)#1=king_castle_short
//    Keywords (any letter case) and their arguments:
//        start, end                  none
//        rotate1, rotate2            "(" heading 0..7 ")"
//        walk                        "(" squares - 1, or a knight's heading, 0..7 ")"
//        walkdiag                    "(" squares - 1, 0..6 ")"
//        roch                        "(" castling number 0..3 ")" (the script's "rochade")
//        hit1, hit2                  letter of the victim, "P".."Q" (a king is never taken)
//        gothit1, gothit2            letter of the attacker, "P".."K"
//    The letter may have blanks in front. Variant tag "#v" makes the line
//    variant v of its step; a line may carry several tags and is then used
//    for each of them. A move draws a number and plays variant
//    (number mod VariantCount) + 1 of every step, falling back to variant 1,
//    where VariantCount is the largest tag of the file. A file without any
//    tag has one variant: the first line of each step is used.
//    The content is a list separated by ",": sequence names (keyframe
//    sequences played one keyframe per time unit) and commands "$" letter
//    number, letter in any case:
//        V  move the figure forward by the number (squares)
//        T  move it up
//        R  move it to its right
//        A  turn it about the vertical by the number (radians)
//        F  set the carried and worn items (an integer bit set)
//        S  the sound slot that starts with the next sequence
//    A number of 0 (or none) counts as 1 for V, T, R, A and F. Blanks and
//    double quotes in the content are dropped; it must contain neither "#"
//    nor "]".
// 2. Stand line: a step line with keyword "stand", no argument; its content
//    is the piece's rest pose. Tags on it only count for VariantCount.
//        $K[stand]#1=king_rest
// 3. Sound line: "$S[" slot "]=" file name (the name may be in double
//    quotes); the WAV file in the game folder becomes sound `slot`.
//        $S[3]="sword.wav"
// 4. Keyframe line: any line not starting with "$": a sequence name, then
//    numbers, all separated by ",". A name other than "0" starts a new
//    sequence; "0" adds one more keyframe to the sequence of the line before.
//        pawn_start,0.1,0,0,0,0,1,...
//        0,0.1,0,0.01,0,0,1,...
//    Numbers are written like 12, -3, .25, -1.5 or 2e-3. Every keyframe of
//    an army carries at least the 53 pose values (Ridu figures: then their
//    tail points, three values each).
//
// A line that cannot be read (a keyword without "]", a tag without a number,
// an argument out of range, no "=", no "," in a keyframe line, a number that
// does not parse or is not finite or beyond a million either way, in a
// keyframe or in a step's "$" command, a keyframe of more than 1000 numbers,
// a line of more than 16 KiB) stops the load with an error naming the file
// and the line.
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>
#include <unordered_set>

#include "figures/army_data.h"
#include "platform/record_file_name.h"
#include "text/text.h"

namespace zv {
namespace {

std::string Without(const std::string& text, const std::string& drop) {
  std::string out;
  for (char c : text)
    if (drop.find(c) == std::string::npos) out += c;
  return out;
}

// Bounds of what a data file may hold. No figure measure, move or angle of
// the game comes near a million, and within it every vector built from the
// values can be squared and normalised in float; the longest keyframe holds
// 72 values and the longest line under 500 characters.
constexpr double kMostValue = 1e6;
constexpr double kMostCode = 1e9;  // within an int, for the codes of $F and $S
constexpr size_t kMostPoseValues = 1000;
constexpr size_t kMostLine = 16 * 1024;

std::string ValueRange() { return "out of range (finite, at most 1000000 either way)"; }

// A number that fills the whole field (blanks around it allowed).
float ParseField(const std::string& field) {
  double value = 0;
  if (!ReadNumber(field, value) || std::isnan(value))
    throw ArmyDataError("\"" + ShownText(TrimText(field)) + "\" is not a number");
  if (!(std::fabs(value) <= kMostValue))
    throw ArmyDataError("the number \"" + ShownText(TrimText(field)) + "\" is " + ValueRange());
  return static_cast<float>(value);
}

// The commands of a step's content ("$V0.5", "$A-1.57", ...) carry numbers
// the script player scales vectors and turns angles by: each is checked here
// so that a bad one is named with its line, not met in the middle of a game.
void CheckStepCommands(const std::string& content) {
  size_t start = 0;
  while (start <= content.size()) {
    size_t end = content.find(',', start);
    if (end == std::string::npos) end = content.size();
    const std::string item = content.substr(start, end - start);
    start = end + 1;
    if (item.size() < 3 || item[0] != '$') continue;
    const double value = NumberAtStart(item.substr(2));
    // $F (worn items) and $S (a sound) are whole numbers the figures take as
    // codes; the rest move and turn the figure.
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(item[1])));
    const double most = letter == 'F' || letter == 'S' ? kMostCode : kMostValue;
    if (!(std::fabs(value) <= most))
      throw ArmyDataError("the command \"" + ShownText(item) + "\" has a number out of range (finite, at most " +
                          NumText(most) + " either way)");
  }
}

}  // namespace

std::string ArmyData::ReadStepLine(const std::string& line) {
  const size_t bracket = line.find(']');

  std::string tags;
  for (size_t hash = line.find('#'); hash != std::string::npos; hash = line.find('#', hash + 1)) {
    const double v = NumberAtStart(line.substr(hash + 1));
    if (!(v >= 1 && v <= 32767) || v != static_cast<int>(v))
      throw ArmyDataError("variant tag \"#\" needs a whole number from 1");
    tags += "[" + std::to_string(static_cast<int>(v) - 1) + "]";
    VariantCount = std::max(VariantCount, static_cast<int>(v));
  }

  const int piece = PieceIndexOfLetter(line);
  if (piece == 100) {
    ReadSoundLine(line);
    return {};
  }
  if (piece < 0) {
    Warn("\"$" + ShownText(line.substr(0, 1)) + "\" is no piece letter (P, H, B, R, Q, K) nor S; line ignored");
    return {};
  }
  if (bracket == std::string::npos || bracket < 2 || line[1] != '[')
    throw ArmyDataError("a step line reads $<piece>[<keyword>]...");

  const std::string key = LowerText(line.substr(2, bracket - 2));
  const std::string rest = line.substr(bracket + 1);
  const std::string content = StepContent(rest);
  CheckStepCommands(content);
  PieceSteps& steps = StepTable[piece];
  if (key == "stand") {
    steps.Stand = content;
    return content;
  }
  const StepKind kind = StepKindOfFileName(key);
  if (kind == kStepKinds) {
    // Left out rather than refused: a file may carry steps of a later game.
    Warn("unknown step keyword \"" + ShownText(key) + "\"; line ignored");
    return {};
  }
  const StepKindInfo& info = InfoOf(kind);

  int index = 0;
  if (info.byPiece) {
    const size_t inner = rest.find(']');
    index = PieceIndexOfLetter(inner == std::string::npos ? rest : rest.substr(inner + 1));
  } else if (info.lists > 1) {
    const size_t open = rest.find('(');
    const double n = NumberAtStart(open == std::string::npos ? rest : rest.substr(open + 1));
    index = n >= 0 && n < info.lists && n == static_cast<int>(n) ? static_cast<int>(n) : -1;
  }
  if (index < 0 || index >= info.lists)
    throw ArmyDataError("the argument of step \"" + key + "\" is out of range 0.." +
                        std::to_string(info.lists - 1));
  AppendLine(steps.Lists[kind][index], tags + content);
  return content;
}

void ArmyData::ReadSoundLine(const std::string& line) {
  const size_t open = line.find('[');
  const size_t eq = line.find('=');
  if (open == std::string::npos || eq == std::string::npos)
    throw ArmyDataError("a sound line reads $S[<slot>]=<file>");
  const double slot = NumberAtStart(line.substr(open + 1));
  if (!(slot >= 0 && slot <= 1000) || slot != static_cast<int>(slot))
    throw ArmyDataError("sound slot must be a whole number 0..1000");
  const std::string file = TrimText(Without(line.substr(eq + 1), "\""));
  if (Sounds.size() < static_cast<size_t>(slot) + 1) Sounds.resize(static_cast<size_t>(slot) + 1);
  try {
    Sounds[static_cast<size_t>(slot)] = LoadSound(file);
  } catch (const std::exception& e) {
    // A missing sound leaves the army silent in that slot, nothing more.
    Warn(e.what());
  }
}

void ArmyData::ReadPoseLine(const std::string& line, int minimumPoseValues) {
  const size_t comma = line.find(',');
  if (comma == std::string::npos)
    throw ArmyDataError("a keyframe line reads <sequence>,<number>,<number>,...");
  const std::string name = Without(line.substr(0, comma), " ");

  std::vector<float> values;
  std::stringstream fields(line.substr(comma + 1));
  std::string field;
  while (std::getline(fields, field, ',')) {
    if (TrimText(field).empty()) continue;
    if (values.size() == kMostPoseValues)
      throw ArmyDataError("a keyframe has more than " + std::to_string(kMostPoseValues) + " numbers");
    values.push_back(ParseField(field));
  }
  if (static_cast<int>(values.size()) < minimumPoseValues)
    throw ArmyDataError("a keyframe needs " + std::to_string(minimumPoseValues) +
                        " numbers, this one has " + std::to_string(values.size()));

  if (name == "0") {
    if (PoseSequences.empty())
      throw ArmyDataError("a continuation line \"0,...\" needs a sequence before it");
    PoseSequences.back().Frames++;
  } else {
    PoseSequences.push_back({name, static_cast<int32_t>(PoseStore.size()), 1});
  }
  PoseStore.push_back(static_cast<float>(values.size()));
  PoseStore.insert(PoseStore.end(), values.begin(), values.end());
}

void ArmyData::Load(const std::string& name, int minimumPoseValues) {
  const std::string file = name + ".dat";
  Name = name;
  const std::string path = ResolveFileName(file);
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!FileExists(file) || !in) throw ArmyDataError("cannot open the army data file " + file);
  // Read straight into one string of the file's size: the file (2 MB) is
  // held once while it is read, not in a stream buffer and a copy of it too.
  const std::streamoff size = in.tellg();
  std::string text(size > 0 ? static_cast<size_t>(size) : 0, '\0');
  in.seekg(0);
  if (!in.read(text.data(), static_cast<std::streamsize>(text.size())))
    throw ArmyDataError("cannot read the army data file " + file);
  LoadText(file, text, minimumPoseValues);
}

void ArmyData::LoadText(const std::string& file, const std::string& text, int minimumPoseValues) {
  std::vector<std::pair<std::string, size_t>> played;  // sequence names and their lines
  LineCursor cursor(text);
  std::string line;
  size_t i = 0;
  for (; cursor.Next(line); ++i) {
    where_ = file + ", line " + std::to_string(i + 1);
    try {
      if (line.size() > kMostLine)
        throw ArmyDataError("the line has " + std::to_string(line.size()) + " characters, more than " +
                            std::to_string(kMostLine));
      if (TrimText(line).empty()) continue;
      if (line[0] != '$') {
        ReadPoseLine(line, minimumPoseValues);
        continue;
      }
      std::stringstream items(ReadStepLine(line.substr(1)));
      std::string item;
      while (std::getline(items, item, ','))
        if (!item.empty() && item[0] != '$' && item[0] != '=') played.emplace_back(item, i + 1);
    } catch (const std::exception& e) {
      where_.clear();
      unshownWarnings_ = 0;
      throw ArmyDataError(file + ", line " + std::to_string(i + 1) + ": " + e.what());
    }
  }
  where_ = file;
  WarnOfUndefinedSequences(file, played);
  if (PoseSequences.empty())
    Warn("no keyframe lines in " + std::to_string(i) +
         " lines: the army's figures cannot be drawn (is the file empty or cut short?)");
  if (unshownWarnings_ > 0)
    LoadWarnings.push_back(file + ": " + std::to_string(unshownWarnings_) + " more warnings");
  where_.clear();
  unshownWarnings_ = 0;
  // The keyframes stay for the whole game: without the room their growth
  // left behind (up to a third of them).
  PoseStore.shrink_to_fit();
  PoseSequences.shrink_to_fit();
}

void ArmyData::Warn(const std::string& text) {
  // A file of garbage would otherwise put a warning into the log per line.
  constexpr size_t kMostWarnings = 20;
  if (LoadWarnings.size() >= kMostWarnings) {
    ++unshownWarnings_;
    return;
  }
  LoadWarnings.push_back(where_.empty() ? text : where_ + ": " + text);
}

void ArmyData::WarnOfUndefinedSequences(
    const std::string& file, const std::vector<std::pair<std::string, size_t>>& played) {
  std::unordered_set<std::string> defined;
  for (const PoseSequence& s : PoseSequences) defined.insert(s.Name);
  // Each missing name once, at the first line that plays it.
  std::unordered_set<std::string> missing;
  constexpr size_t kMostNamed = 5;
  for (const auto& [name, line] : played) {
    if (defined.count(name) || !missing.insert(name).second) continue;
    if (missing.size() <= kMostNamed)
      LoadWarnings.push_back(file + ", line " + std::to_string(line) + ": sequence \"" +
                             ShownText(name) + "\" is not defined (no keyframes; is the file cut short?)");
  }
  if (missing.size() > kMostNamed)
    LoadWarnings.push_back(file + ": " + std::to_string(missing.size() - kMostNamed) +
                           " more sequences not defined");
}

}  // namespace zv
