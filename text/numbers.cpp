// Number routines: the plain number form, extremes, clamping, inverse
// trigonometry and distances.
#include <cmath>
#include <cstdio>
#include <cctype>
#include <cstdlib>
#include <stdexcept>

#include "text/text.h"

namespace zv {

std::string NumText(double number) {
  if (number == 0) return "0";  // also turns -0 into "0"
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.15g", number);
  std::string text = buffer;
  // No zero before the point: "0.125" -> ".125", "-0.5" -> "-.5".
  if (text.rfind("0.", 0) == 0) text.erase(0, 1);
  else if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
  // Exponents as the system writes them: "1E+20", "1.5E-07".
  if (auto e = text.find('e'); e != std::string::npos) text[e] = 'E';
  return text;
}

double NumberAtStart(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::size_t end = i;
  if (end < text.size() && (text[end] == '-' || text[end] == '+')) ++end;
  bool digits = false;
  while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end, digits = true;
  if (end < text.size() && text[end] == '.') {
    ++end;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end, digits = true;
  }
  if (!digits) return 0;
  if (end < text.size() && (text[end] == 'E' || text[end] == 'e')) {
    std::size_t exponent = end + 1;
    if (exponent < text.size() && (text[exponent] == '-' || text[exponent] == '+')) ++exponent;
    if (exponent < text.size() && std::isdigit(static_cast<unsigned char>(text[exponent]))) {
      while (exponent < text.size() && std::isdigit(static_cast<unsigned char>(text[exponent]))) ++exponent;
      end = exponent;
    }
  }
  return std::strtod(text.substr(i, end - i).c_str(), nullptr);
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
