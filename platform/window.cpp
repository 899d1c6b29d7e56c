/*
 * Parses "WIDTHxHEIGHT" by splitting at the first 'x' or 'X' and reading each side as one to five
 * decimal digits.
 */
#include "platform/window.h"

#include <cctype>

std::optional<std::pair<int, int>> ParseWindowSize(const std::string& text) {
  size_t x = text.find_first_of("xX");
  if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return std::nullopt;
  auto number = [](const std::string& s) -> int {
    // Five digits keep v at most 99999, so it cannot overflow. "1920x1080" gives (1920, 1080),
    // while " 1920x1080" and "1920x" give nothing.
    if (s.empty() || s.size() > 5) return -1;
    int v = 0;
    for (char c : s) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
      v = v * 10 + (c - '0');
    }
    return v;
  };
  int w = number(text.substr(0, x));
  int h = number(text.substr(x + 1));
  if (w < 1 || h < 1 || w > 16384 || h > 16384) return std::nullopt;
  return std::make_pair(w, h);
}
