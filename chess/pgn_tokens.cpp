// Cutting PGN text into tokens.
#include "chess/pgn_tokens.h"

#include <cctype>

namespace zv {
namespace {

// The six ASCII blank characters, tested directly so the result never depends on the locale.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
// A symbol runs until a blank or a character that begins or ends another token; ".", "-", "/", "+"
// and "=" stay inside it, so "1.e4" and "1/2-1/2" each come out whole.
bool EndsSymbol(char c) { return IsBlank(c) || std::string_view("{}()[];$\"").find(c) != std::string_view::npos; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The UTF-8 one-half sign some files write in a drawn result.
constexpr std::string_view kHalfDraw = "\xC2\xBD-\xC2\xBD";

}  // namespace

// "e.p." and "ep" in any case count as annotations despite their letters. Otherwise any ASCII
// letter or digit makes the symbol a move, so "!?", "+-" and bytes above 127 (in the default C
// locale) count as annotations, as does an empty symbol.
bool IsAnnotationSymbol(std::string_view symbol) {
  if (symbol.size() <= 4) {
    std::string lower;
    for (char c : symbol) lower += char(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "e.p." || lower == "ep") return true;
  }
  for (char c : symbol)
    if (std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

PgnTokenizer::PgnTokenizer(std::string_view text) : text_(text) {
  if (text_.substr(0, 3) == "\xEF\xBB\xBF") text_.remove_prefix(3);
}

// Stops on the newline without consuming it, so a "%" on the following line still finds a newline
// just before it and is treated as an escape line.
void PgnTokenizer::SkipLine() {
  while (!AtEnd() && text_[pos_] != '\n') ++pos_;
}

PgnToken PgnTokenizer::Next() {
  // The rest of a numbered symbol, such as "e4" of "1.e4", comes out first, always as a Symbol.
  if (!pending_.empty()) {
    PgnToken token{PgnTokenKind::Symbol, pending_, "", 0};
    pending_.clear();
    return token;
  }
  while (!AtEnd()) {
    const char c = text_[pos_];
    // "%" starts an escape line only in the first column: at the start of the text or right after
    // a newline.
    if (c == '%' && (pos_ == 0 || text_[pos_ - 1] == '\n')) {
      SkipLine();
    } else if (IsBlank(c)) {
      ++pos_;
    } else if (c == '{') {
      // Brace comments do not nest, so the first "}" ends one; an unclosed "{" swallows the rest
      // of the text.
      const size_t close = text_.find('}', pos_);
      pos_ = close == std::string_view::npos ? text_.size() : close + 1;
    } else if (c == ';') {
      SkipLine();
    } else if (c == '[') {
      return ReadTag();
    } else if (c == '(') {
      ++pos_;
      return {PgnTokenKind::OpenVariation, "(", "", 0};
    } else if (c == ')') {
      ++pos_;
      return {PgnTokenKind::CloseVariation, ")", "", 0};
    } else if (c == '$') {
      // Takes the digits after "$"; a bare "$" gives a Nag token whose text is just "$".
      size_t end = pos_ + 1;
      while (end < text_.size() && IsDigit(text_[end])) ++end;
      PgnToken token{PgnTokenKind::Nag, std::string(text_.substr(pos_, end - pos_)), "", 0};
      pos_ = end;
      return token;
    } else if (c == '}' || c == ']' || c == '"') {
      // Every branch consumes at least one character or returns a token, so the loop always
      // advances.
      ++pos_;  // stray closing marks and quotes
    } else {
      return ReadSymbol();
    }
  }
  // A default token has the End kind.
  return {};
}

// Reads "[Name "value"]": the name runs to a blank, a quote or "]".
PgnToken PgnTokenizer::ReadTag() {
  ++pos_;  // "["
  PgnToken token{PgnTokenKind::Tag, "", "", 0};
  while (!AtEnd() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
  while (!AtEnd() && !IsBlank(text_[pos_]) && text_[pos_] != '"' && text_[pos_] != ']') token.text += text_[pos_++];
  while (!AtEnd() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
  if (!AtEnd() && text_[pos_] == '"') {
    ++pos_;
    // The value ends at its closing quote or at the line's end. A backslash escapes only a quote
    // or another backslash; any other backslash is kept.
    while (!AtEnd() && text_[pos_] != '"' && text_[pos_] != '\n') {
      if (text_[pos_] == '\\' && pos_ + 1 < text_.size() && (text_[pos_ + 1] == '"' || text_[pos_ + 1] == '\\'))
        ++pos_;
      token.value += text_[pos_++];
    }
    if (!AtEnd() && text_[pos_] == '"') ++pos_;
  }
  // On to the closing bracket, but not past the line's end.
  while (!AtEnd() && text_[pos_] != ']' && text_[pos_] != '\n') ++pos_;
  if (!AtEnd() && text_[pos_] == ']') ++pos_;
  return token;
}

// Called only on a character that does not end a symbol, so the symbol has at least one character.
PgnToken PgnTokenizer::ReadSymbol() {
  size_t end = pos_;
  while (end < text_.size() && !EndsSymbol(text_[end])) ++end;
  std::string symbol(text_.substr(pos_, end - pos_));
  pos_ = end;
  if (symbol == "1-0" || symbol == "0-1" || symbol == "1/2-1/2" || symbol == "*") {
    return {PgnTokenKind::Result, symbol, "", 0};
  }
  if (symbol == kHalfDraw) return {PgnTokenKind::Result, "1/2-1/2", "", 0};
  // A move number: digits, then dots or nothing; the rest is the move.
  size_t digits = 0;
  while (digits < symbol.size() && IsDigit(symbol[digits])) ++digits;
  // Accepts up to six leading digits, so std::stoi below cannot overflow; a longer run of digits
  // stays a Symbol.
  if (digits > 0 && digits <= 6) {
    size_t dots = digits;
    while (dots < symbol.size() && symbol[dots] == '.') ++dots;
    // A move number needs dots after the digits or nothing at all: "12." gives 12, "12...Nf6"
    // gives "12..." with "Nf6" pending, and "0-0" stays a Symbol because no dot follows the digit.
    if (dots == symbol.size() || dots > digits) {
      pending_ = symbol.substr(dots);
      return {PgnTokenKind::MoveNumber, symbol.substr(0, dots), "", std::stoi(symbol.substr(0, digits))};
    }
  }
  return {PgnTokenKind::Symbol, symbol, "", 0};
}

// Collects tags, then main-line tokens. The game ends at a result outside any variation, at a tag
// that follows moves (held for the next call), or at the end. A lone result still makes a game
// even with no tags or moves.
bool PgnGameSplitter::Next(PgnGameText& game) {
  game = {};
  bool any = false;
  int depth = 0;  // variations
  while (true) {
    // A tag held back by the previous call is taken before any new token.
    PgnToken token = held_ ? std::move(*held_) : tokens_.Next();
    held_.reset();
    switch (token.kind) {
      case PgnTokenKind::End:
        return any;
      case PgnTokenKind::Tag:
        // Tags met before any move stay with this game; a tag after moves begins the next game.
        if (!game.movetext.empty()) {
          held_ = std::move(token);
          return true;
        }
        game.tags.emplace_back(std::move(token.text), std::move(token.value));
        any = true;
        break;
      case PgnTokenKind::OpenVariation:
        ++depth;
        break;
      case PgnTokenKind::CloseVariation:
        // An unmatched ")" is ignored, so depth never goes below zero.
        if (depth > 0) --depth;
        break;
      case PgnTokenKind::Result:
        // A result inside a variation does not end the game.
        if (depth > 0) break;
        game.resultMark = token.text;
        return true;
      case PgnTokenKind::MoveNumber:
      case PgnTokenKind::Symbol:
        if (depth > 0) break;
        game.movetext.push_back(std::move(token));
        any = true;
        break;
      // NAGs are dropped.
      default:
        break;
    }
  }
}

}  // namespace zv
