// Text and number routines shared by the game and the three engine programs.
//
// Strings are byte strings: one character is one byte when written to a file.
// Positions handed out or taken by these routines are 1-based, as everywhere
// in the system's file formats; 0 means "not found".
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace zv {

// The two characters CR LF that end every line the system writes.
std::string CrLf();

// The number in the system's plain number form: "1", "-1", ".125", "-.5",
// "2.5"; no blanks, no plus sign, at most 15 significant digits.
std::string NumText(double number);

// The number written at the start of text (after leading blanks): an
// optional sign, digits, a point and more digits, an optional exponent.
// 0 when no number stands there. Counterpart of NumText for the readers.
double NumberAtStart(const std::string& text);

// The text without leading and trailing blanks.
std::string TrimText(const std::string& text);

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
