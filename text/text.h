// Text and number routines shared by the game and the three engine programs.
//
// Strings are byte strings: one character is one byte when written to a file.
// Positions handed out or taken by these routines are 1-based, as everywhere
// in the system's file formats; 0 means "not found".
#pragma once

#include <initializer_list>
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

namespace zv {

// The two characters CR LF that end every line the system writes.
std::string CrLf();

// The number in the system's plain number form: "1", "-1", ".125", "-.5",
// "2.5"; no blanks, no plus sign, never an exponent. A double gets the
// fewest digits that read back (NumberAtStart) as the very same double, a
// float the fewest that read back as the same float, so "1E+20" is written
// out as "100000000000000000000" and 0.2f as ".2". Magnitudes below 1e-15
// (rounding residue) are written as "0", not-a-number as "NaN" and the
// infinities as "Inf" and "-Inf".
std::string NumText(double number);
std::string NumText(float number);
// Whole numbers as they are: "7", "-1".
template <class Whole>
  requires std::is_integral_v<Whole>
std::string NumText(Whole number) {
  return std::to_string(number);
}
// The number rounded to at most `decimals` places after the point, in the
// same plain form (trailing zeros dropped; a number that rounds to zero is
// "0"): NumText(0.1250004, 6) is ".125".
std::string NumText(double number, int decimals);

// The number written at the start of text (after leading blanks and tabs):
// an optional sign, digits, a point and more digits, an optional exponent
// ("2e-3"), or the words NaN, Inf and Infinity (any case) that NumText
// writes. 0 when no number stands there. Numbers beyond the range of a
// double read as infinity, below it as 0. Counterpart of NumText.
double NumberAtStart(const std::string& text);
// As above; false, and `number` unchanged, when no number stands there.
bool NumberAtStart(const std::string& text, double& number);

// As NumberAtStart, but the whole text (blanks and tabs around it allowed)
// must be the number: false, and `number` unchanged, otherwise.
bool ReadNumber(const std::string& text, double& number);

// The whole number nearest to value (halves to the even neighbour), held
// within [lo, hi]; not-a-number gives 0 when lo..hi holds it, else lo.
int WholeNumber(double value, int lo, int hi);

// The text without leading and trailing white space (blanks, tabs and the
// carriage returns a line end may leave).
std::string TrimText(const std::string& text);

// The text with the letters A..Z made lower case; other bytes stay.
std::string LowerText(std::string text);

// The lines of a text: every LF, CR LF or lone CR ends a line, without being
// part of it; a last line without a line end counts; an empty text has no
// lines ("a\r\nb" and "a\nb\n" are both the two lines "a" and "b").
std::vector<std::string> SplitLines(const std::string& text);

// The lines of a text as SplitLines finds them, handed out one at a time, so
// that a large text is not held a second time as a list of lines. The text
// must outlive the cursor.
class LineCursor {
 public:
  explicit LineCursor(const std::string& text) : text_(text) {}
  // The next line into `line`; false (and `line` untouched) after the last.
  bool Next(std::string& line);

 private:
  const std::string& text_;
  std::size_t start_ = 0;
};

// A text as a message may echo it: bytes outside the printable ASCII range
// shown as \xNN, and cut after `most` characters with "..." added, so that
// a binary or huge name cannot flood standard error or the log.
std::string ShownText(const std::string& text, std::size_t most = 80);

// Every run of blanks shrunk to a single blank.
std::string CollapseSpaces(const std::string& text);

// Occurrences of find in text, overlapping ones included; 0 for an empty find.
int CountOf(const std::string& text, const std::string& find);

// Position of the n-th occurrence of find, counted from position start.
// byOne true lets occurrences overlap (each search resumes one character
// after the previous hit), false skips the whole previous hit.
// 0 when there are fewer than n occurrences or n < 1.
int NthPos(const std::string& text, const std::string& find, int n, int start, bool byOne);

// Position of the last occurrence of find in text; 0 when there is none.
int LastPos(const std::string& text, const std::string& find);

// Applies the pairs (old, new) of the list in order, each replacing every
// occurrence of old in the result of the previous pair. A list with an odd
// number of entries is a call error (std::invalid_argument).
std::string ReplacePairs(const std::string& text, const std::vector<std::string>& pairs);

// The largest and the smallest of the numbers; on equality the earlier wins.
double MaxOf(std::initializer_list<double> numbers);
double MinOf(std::initializer_list<double> numbers);
template <class... More>
double MaxOf(double first, More... more) { return MaxOf({first, static_cast<double>(more)...}); }
template <class... More>
double MinOf(double first, More... more) { return MinOf({first, static_cast<double>(more)...}); }

// x held inside [lo, hi]: MaxOf(MinOf(x, hi), lo).
double Clamp(double x, double lo, double hi);

// Inverse sine and cosine in radians, built on the arc tangent.
double ArcSin(double x);
double ArcCos(double x);

// Euclidean distance between two points given one after the other:
// the first half of the list is one point, the second half the other.
double Distance(std::initializer_list<double> coordinates);

// The text repeated count times; "" for count < 1.
std::string RepeatText(const std::string& text, int count);

}  // namespace zv
