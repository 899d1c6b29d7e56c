// Writing a game as PGN text in the export form.
#include "chess/fen.h"
#include "chess/pgn.h"

namespace zv {
namespace {

// The widest a movetext line may be, blanks included.
constexpr size_t kLineWidth = 79;

// Backslash and quote get a backslash, as ReadTag expects; newline, return and tab become blanks,
// because ReadTag stops a value at a newline.
std::string TagLine(const std::string& name, const std::string& value) {
  std::string escaped;
  for (char c : value) {
    if (c == '\\' || c == '"') escaped += '\\';
    escaped += (c == '\n' || c == '\r' || c == '\t') ? ' ' : c;
  }
  return "[" + name + " \"" + escaped + "\"]\n";
}

// Words joined by blanks into lines of at most kLineWidth characters.
class LineFiller {
public:
  // A word longer than a whole line still goes on a line of its own; words are never split.
  void Add(const std::string& word) {
    if (!line_.empty() && line_.size() + 1 + word.size() > kLineWidth) {
      text_ += line_ + "\n";
      line_.clear();
    }
    line_ += (line_.empty() ? "" : " ") + word;
  }
  // Each line ends with a newline; with no words the text is empty.
  std::string Text() const { return line_.empty() ? text_ : text_ + line_ + "\n"; }

private:
  std::string text_, line_;
};

}  // namespace

std::string WritePgn(const GameRecord& game) {
  static constexpr const char* kRoster[7] = {"Event", "Site", "Date", "Round", "White", "Black", "Result"};
  const GameTags& tags = game.Tags();
  std::string text;
  for (const char* name : kRoster) {
    std::string value = tags.Get(name);
    if (std::string(name) == "Result") value = game.ResultText();
    if (value.empty()) value = std::string(name) == "Date" ? "????.??.??" : "?";
    text += TagLine(name, value);
  }
  const std::string startFen = ToFen(game.StartPosition());
  // SetUp and FEN are written only for a non-standard start; stored SetUp and FEN tags are skipped
  // in the next loop, so a stale FEN is never copied.
  if (startFen != kStartFen) {
    text += TagLine("SetUp", "1");
    text += TagLine("FEN", startFen);
  }
  for (const auto& [name, value] : tags.All()) {
    bool written = name == "SetUp" || name == "FEN";
    for (const char* roster : kRoster) written |= name == roster;
    if (!written) text += TagLine(name, value);
  }
  text += "\n";

  LineFiller moves;
  int number = game.StartPosition().FullmoveNumber();
  int side = game.StartPosition().SideToMove();
  bool first = true;
  for (const PlayedMove& played : game.Moves()) {
    // Each White move gets a number; a Black move gets one only as the first move, so a start with
    // Black to move at 23 gives "23... Nf6 24. Nc3".
    if (side == kWhite) moves.Add(std::to_string(number) + ".");
    else if (first) moves.Add(std::to_string(number) + "...");
    moves.Add(played.san);
    if (side == kBlack) ++number;
    side = -side;
    first = false;
  }
  // The result always ends the movetext.
  moves.Add(game.ResultText());
  return text + moves.Text() + "\n";
}

}  // namespace zv
