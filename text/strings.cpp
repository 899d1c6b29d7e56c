// String routines: trimming, blank collapsing, searching and replacing.
#include <stdexcept>

#include "text/text.h"

namespace zv {

std::string CrLf() { return "\r\n"; }

std::string TrimText(const std::string& text) {
  // Only blanks, tabs and CR count as white: an LF or other control byte is kept, and a text of
  // nothing but those three gives "".
  static const char kWhite[] = " \t\r";
  const auto first = text.find_first_not_of(kWhite);
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(kWhite);
  return text.substr(first, last - first + 1);
}

std::string LowerText(std::string text) {
  // Byte by byte, whatever the process locale says.
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

bool LineCursor::Next(std::string& line) {
  // Once start_ reaches the end nothing is left, so a text ending in a line end yields no empty
  // last line.
  if (start_ >= text_.size()) return false;
  const std::size_t end = text_.find_first_of("\r\n", start_);
  if (end == std::string::npos) {
    line.assign(text_, start_);
    start_ = text_.size();
    return true;
  }
  line.assign(text_, start_, end - start_);
  // CR LF is stepped over as one line end, a lone CR or LF as one too, so "a\n\rb" gives "a", "",
  // "b".
  start_ = end + (text_.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  return true;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  LineCursor cursor(text);
  for (std::string line; cursor.Next(line);) lines.push_back(line);
  return lines;
}

std::string ShownText(const std::string& text, std::size_t most) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string shown;
  std::size_t count = 0;
  for (char c : text) {
    // Checked before each character, so the cut falls after exactly `most` characters and a text
    // of exactly `most` gets no "...".
    if (count++ == most) return shown + "...";
    const auto byte = static_cast<unsigned char>(c);
    // Control bytes and bytes from 127 up become four characters: a tab becomes \x09, byte 200
    // becomes \xC8.
    if (byte < 32 || byte >= 127) shown += std::string{'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
    else shown += c;
  }
  return shown;
}

std::string CollapseSpaces(const std::string& text) {
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    // Only blanks collapse; a blank after a tab is kept, so " \t  x" becomes " \t x".
    if (c == ' ' && !result.empty() && result.back() == ' ') continue;
    result.push_back(c);
  }
  return result;
}

int CountOf(const std::string& text, const std::string& find) {
  if (find.empty()) return 0;
  int count = 0;
  // Resuming one byte after each hit counts overlaps: "aa" occurs twice in "aaa".
  for (auto hit = text.find(find); hit != std::string::npos; hit = text.find(find, hit + 1)) ++count;
  return count;
}

int NthPos(const std::string& text, const std::string& find, int n, int start, bool byOne) {
  // CountOf counts overlapping hits; with byOne false fewer may be reachable, and the loop then
  // returns 0 itself.
  if (n < 1 || find.empty() || CountOf(text, find) < n) return 0;
  // The first search begins at start itself; each further one resumes one
  // character (byOne) or one whole hit after the previous hit.
  std::size_t from = start < 1 ? 0 : static_cast<std::size_t>(start - 1);
  std::size_t hit = std::string::npos;
  for (int i = 0; i < n; ++i) {
    if (from > text.size()) return 0;
    hit = text.find(find, from);
    if (hit == std::string::npos) return 0;
    from = hit + (byOne ? 1 : find.size());
  }
  // hit is 0-based: the second "ab" in "abab" from start 1 is found at index 2 and reported as 3.
  return static_cast<int>(hit) + 1;
}

int LastPos(const std::string& text, const std::string& find) {
  if (find.empty() || find.size() > text.size()) return 0;
  const auto hit = text.rfind(find);
  return hit == std::string::npos ? 0 : static_cast<int>(hit) + 1;
}

std::string ReplacePairs(const std::string& text, const std::vector<std::string>& pairs) {
  if (pairs.size() % 2 != 0)
    throw std::invalid_argument("ReplacePairs: the list of (old, new) pairs has an odd number of entries");
  std::string result = text;
  for (std::size_t i = 0; i < pairs.size(); i += 2) {
    const std::string& old = pairs[i];
    const std::string& replacement = pairs[i + 1];
    // An empty old would match everywhere, so that pair is skipped.
    if (old.empty()) continue;
    std::string next;
    std::size_t from = 0;
    // Only text from before this pair is searched, so a replacement holding old is not replaced
    // again: ("a", "aa") turns "a" into "aa".
    for (auto hit = result.find(old); hit != std::string::npos; hit = result.find(old, from)) {
      next.append(result, from, hit - from);
      next += replacement;
      from = hit + old.size();
    }
    next.append(result, from, std::string::npos);
    // The next pair works on this output: ("a", "b") then ("b", "c") turns "a" into "c".
    result = std::move(next);
  }
  return result;
}

std::string RepeatText(const std::string& text, int count) {
  std::string result;
  for (int i = 0; i < count; ++i) result += text;
  return result;
}

}  // namespace zv
