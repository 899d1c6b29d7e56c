// The tokens of PGN text, for the reader: tags, move numbers, moves and
// other symbols, results, the marks of variations, NAGs. Comments ("{...}",
// "; ..." to the line's end) and escape lines ("%" at a line's start) are
// passed over here. Whatever the bytes, the tokenizer moves on and ends.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zv {

enum class PgnTokenKind {
  End,             // no more text
  Tag,             // text the name, value the value
  MoveNumber,      // number; "12." or "12..." (any dots)
  Symbol,          // a move or an annotation mark: "Nf3", "e8=Q+", "!?", "e.p."
  Result,          // text "1-0", "0-1", "1/2-1/2" or "*"
  OpenVariation,   // "("
  CloseVariation,  // ")"
  Nag,             // "$14"
};

struct PgnToken {
  PgnTokenKind kind = PgnTokenKind::End;
  std::string text;
  std::string value;
  int number = 0;
};

class PgnTokenizer {
public:
  // A byte-order mark at the start is passed over.
  explicit PgnTokenizer(std::string_view text);
  PgnToken Next();

private:
  bool AtEnd() const { return pos_ >= text_.size(); }
  void SkipLine();
  PgnToken ReadTag();
  PgnToken ReadSymbol();

  std::string_view text_;
  size_t pos_ = 0;
  // The rest of a symbol after its move number ("e4" of "1.e4").
  std::string pending_;
};

// The text of one game: its tags in order, the move numbers and symbols of
// its main line (variations left out), and the result mark that ended it
// ("" when the file ended or the next game's tags began without one).
struct PgnGameText {
  std::vector<std::pair<std::string, std::string>> tags;
  std::vector<PgnToken> movetext;
  std::string resultMark;
};

// Cuts PGN text into games: a game ends at its result mark, or where tags
// follow its moves, or at the end of the text.
class PgnGameSplitter {
public:
  explicit PgnGameSplitter(std::string_view text) : tokens_(text) {}
  // The next game; false when there is none.
  bool Next(PgnGameText& game);

private:
  PgnTokenizer tokens_;
  std::optional<PgnToken> held_;  // a tag that begins the next game
};

// A symbol that is only an annotation: "!", "?!", "+-", "=", "e.p.", bytes
// of other scripts; no letter or digit of a move in it.
bool IsAnnotationSymbol(std::string_view symbol);

}  // namespace zv
