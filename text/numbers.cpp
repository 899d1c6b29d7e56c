// Number routines: the plain number form and its reader, extremes, clamping,
// inverse trigonometry and distances.
#include <charconv>
#include <cmath>
#include <cctype>
#include <limits>
#include <stdexcept>

#include "text/text.h"

namespace zv {

namespace {

// Below this magnitude a number is written as "0": such values are the
// rounding residue of single-precision arithmetic, and their plain form
// would be a long run of zeros.
constexpr double kTiny = 1e-15;

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The fixed-point digits as std::to_chars wrote them, in the plain form: no
// zero before the point ("0.5" -> ".5", "-0.5" -> "-.5"), no trailing zeros
// after it, and "0" for a number that rounded to zero.
std::string PlainForm(const char* first, const char* last) {
  std::string text(first, last);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (text.empty() || text == "-0" || text == "-") return "0";
  if (text.rfind("0.", 0) == 0) text.erase(0, 1);
  else if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
  return text;
}

// Not-a-number and the infinities, in the words the reader takes back.
bool SpecialText(double number, std::string& text) {
  if (std::isnan(number)) text = "NaN";
  else if (std::isinf(number)) text = number > 0 ? "Inf" : "-Inf";
  else return false;
  return true;
}

template <class Number>
std::string ShortestText(Number number) {
  std::string special;
  if (SpecialText(number, special)) return special;
  if (std::fabs(number) < kTiny) return "0";  // also turns -0 into "0"
  // The largest double written out in full has 309 digits.
  char buffer[400];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed);
  return PlainForm(buffer, written.ptr);
}

// Roughly the power of ten of a decimal number ("123.4" 3, ".01" -1, "5e7"
// 8): enough to tell a number too large for a double from one too small.
long DecimalExponent(const char* first, const char* last) {
  long power = 0;
  bool seen = false, point = false;
  const char* p = first;
  for (; p < last && *p != 'e' && *p != 'E'; ++p) {
    if (*p == '.') point = true;
    else if (*p != '0') seen = true;
    if (seen) break;
    if (point && *p == '0') --power;
  }
  for (; p < last && !point && *p != '.' && *p != 'e' && *p != 'E'; ++p) ++power;
  for (; p < last && *p != 'e' && *p != 'E'; ++p) {}
  if (p < last) {
    long exponent = 0;
    const bool minus = p + 1 < last && p[1] == '-';
    for (const char* q = p + 1; q < last; ++q)
      if (IsDigit(*q) && exponent < 100000) exponent = exponent * 10 + (*q - '0');
    power += minus ? -exponent : exponent;
  }
  return power;
}

// Length of the number at text[from...] (sign, digits, point, digits,
// exponent), or of "NaN" / "Inf" / "Infinity" standing as a word; 0 when
// none stands there. `value` gets the number.
std::size_t ScanNumber(const std::string& text, std::size_t from, double& value) {
  std::size_t end = from;
  bool negative = false;
  if (end < text.size() && (text[end] == '-' || text[end] == '+')) negative = text[end++] == '-';
  const std::size_t mantissa = end;
  bool digits = false;
  while (end < text.size() && IsDigit(text[end])) ++end, digits = true;
  if (end < text.size() && text[end] == '.') {
    ++end;
    while (end < text.size() && IsDigit(text[end])) ++end, digits = true;
  }
  if (!digits) {
    // A word: only when no letter or digit follows, so "Information" is no number.
    for (const char* word : {"infinity", "inf", "nan"}) {
      const std::size_t n = std::char_traits<char>::length(word);
      if (text.size() - mantissa < n) continue;
      bool same = true;
      for (std::size_t i = 0; i < n && same; ++i)
        same = std::tolower(static_cast<unsigned char>(text[mantissa + i])) == word[i];
      const std::size_t after = mantissa + n;
      if (!same || (after < text.size() && std::isalnum(static_cast<unsigned char>(text[after]))))
        continue;
      value = word[0] == 'n' ? std::numeric_limits<double>::quiet_NaN()
                             : std::numeric_limits<double>::infinity();
      if (negative) value = -value;
      return after - from;
    }
    return 0;
  }
  if (end < text.size() && (text[end] == 'E' || text[end] == 'e')) {
    std::size_t exponent = end + 1;
    if (exponent < text.size() && (text[exponent] == '-' || text[exponent] == '+')) ++exponent;
    if (exponent < text.size() && IsDigit(text[exponent])) {
      while (exponent < text.size() && IsDigit(text[exponent])) ++exponent;
      end = exponent;
    }
  }
  // from_chars takes no "+" and reads the "C" form whatever the locale says;
  // beyond the range of a double it reports the overflow instead of a value.
  const char* first = text.data() + mantissa;
  const char* last = text.data() + end;
  std::string withZero;
  if (*first == '.') {  // ".5": from_chars wants a digit before the point
    withZero = "0" + std::string(first, last);
    first = withZero.data();
    last = withZero.data() + withZero.size();
  }
  double magnitude = 0;
  const auto result = std::from_chars(first, last, magnitude);
  if (result.ec == std::errc::result_out_of_range)
    magnitude = DecimalExponent(first, last) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  value = negative ? -magnitude : magnitude;
  return end - from;
}

std::size_t SkipBlanks(const std::string& text, std::size_t i) {
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  return i;
}

}  // namespace

std::string NumText(double number) { return ShortestText(number); }

std::string NumText(float number) {
  std::string text = ShortestText(number);
  // The reader gives doubles; the float's shortest digits almost always come
  // back as the same float, and where double rounding would move them the
  // double's own digits are written instead.
  if (static_cast<float>(NumberAtStart(text)) != number && !std::isnan(number))
    text = ShortestText(static_cast<double>(number));
  return text;
}

std::string NumText(double number, int decimals) {
  std::string special;
  if (SpecialText(number, special)) return special;
  char buffer[400];
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed, decimals);
  return PlainForm(buffer, written.ptr);
}

double NumberAtStart(const std::string& text) {
  double value = 0;
  return NumberAtStart(text, value) ? value : 0;
}

bool NumberAtStart(const std::string& text, double& number) {
  double value = 0;
  if (ScanNumber(text, SkipBlanks(text, 0), value) == 0) return false;
  number = value;
  return true;
}

bool ReadNumber(const std::string& text, double& number) {
  const std::size_t start = SkipBlanks(text, 0);
  double value = 0;
  const std::size_t length = ScanNumber(text, start, value);
  if (length == 0 || SkipBlanks(text, start + length) != text.size()) return false;
  number = value;
  return true;
}

int WholeNumber(double value, int lo, int hi) {
  if (std::isnan(value)) return lo < 0 && hi > 0 ? 0 : lo;
  const double nearest = std::nearbyint(value);  // halves to the even neighbour
  if (nearest <= lo) return lo;
  if (nearest >= hi) return hi;
  return static_cast<int>(nearest);
}

double MaxOf(std::initializer_list<double> numbers) {
  if (numbers.size() == 0) throw std::invalid_argument("MaxOf needs at least one number");
  double best = *numbers.begin();
  for (double n : numbers)
    if (n > best) best = n;
  return best;
}

double MinOf(std::initializer_list<double> numbers) {
  if (numbers.size() == 0) throw std::invalid_argument("MinOf needs at least one number");
  double best = *numbers.begin();
  for (double n : numbers)
    if (n < best) best = n;
  return best;
}

double Clamp(double x, double lo, double hi) { return MaxOf(MinOf(x, hi), lo); }

double ArcSin(double x) {
  // Arguments a rounding error beyond +-1 (dot products of unit vectors)
  // count as +-1 instead of giving no number at all.
  if (x >= 1) return 3.14159265358979 / 2;
  if (x <= -1) return -3.14159265358979 / 2;
  return std::atan(x / std::sqrt(1 - x * x));
}

double ArcCos(double x) { return 1.570796326794895 - ArcSin(x); }

double Distance(std::initializer_list<double> coordinates) {
  const std::size_t k = coordinates.size() / 2;
  const double* first = coordinates.begin();
  const double* second = first + k;
  double sum = 0;
  for (std::size_t i = 0; i < k; ++i) sum += (second[i] - first[i]) * (second[i] - first[i]);
  return std::sqrt(sum);
}

}  // namespace zv
