/*
 * Both functions find the lower-cased name by plain substring search. WithOption first rewrites
 * the text with blanks collapsed, none around "=", and all in lower case, so that an entry runs
 * from its name to the next blank.
 */
#include "chess/option_text.h"

#include "text/text.h"

namespace zv {

float OptionValue(const std::string& text, const std::string& name) {
  const std::string lower = LowerText(name);
  const auto found = lower.empty() ? std::string::npos : text.find(lower);
  if (found == std::string::npos) return 0;
  const auto equals = text.find('=', found + lower.size());
  if (equals == std::string::npos) return 0;
  return static_cast<float>(NumberAtStart(text.substr(equals + 1)));
}

std::string WithOption(const std::string& text, const std::string& name, float value) {
  const std::string lower = LowerText(name);
  std::string t = " " + LowerText(ReplacePairs(CollapseSpaces(text), {" =", "=", "= ", "="})) + " ";
  if (const auto p = lower.empty() ? std::string::npos : t.find(lower); p != std::string::npos)
    t = t.substr(0, p) + t.substr(t.find(' ', p));
  return CollapseSpaces(TrimText(t + " " + lower + "=" + NumText(value)));
}

}  // namespace zv
