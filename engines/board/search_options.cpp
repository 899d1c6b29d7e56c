// The one option of the engine programs: the search depth.
#include <algorithm>
#include <cmath>

#include "engines/board/search_module.h"
#include "text/text.h"

namespace zv::engines {

namespace {

std::string LowerTrimmed(const std::string& options) {
  return TrimText(CollapseSpaces(LowerText(options)));
}

}  // namespace

std::string NormalizedOptionsText(const std::string& text) {
  return ReplacePairs(LowerTrimmed(text), {" =", "=", "= ", "="});
}

void SearchModule::ApplyOptions(const std::string& options) {
  // No blanks taken out around "=": the number is read 12 characters after
  // the name, so "searchdepth = .5" reads no number (as the game expects).
  const std::string text = LowerTrimmed(options);
  // The number stands 12 characters after the name, just behind its "=";
  // without the name, from the 12th character of the text on.
  const size_t found = text.find("searchdepth");
  const size_t start = found == std::string::npos ? 11 : found + 12;
  double value = 0;
  const bool written = start < text.size() && NumberAtStart(text.substr(start), value);
  if (std::isnan(value)) value = 0;
  const double scaled = std::clamp((value + 0.125) * 4, -1e6, 1e6);
  const double nearest = std::nearbyint(scaled);  // halves to the even neighbour
  board.SearchDepth = static_cast<int>(std::clamp(nearest, 1.0, double(kMaxSearchDepth)));
  sliderValue_ = written && value >= 0 && value <= 1 ? value : -1;
}

std::string SearchModule::OptionsText() const {
  const bool sliderGivesDepth =
      sliderValue_ >= 0 &&
      std::max(1.0, std::nearbyint((sliderValue_ + 0.125) * 4)) == board.SearchDepth;
  return "searchdepth=" + NumText(sliderGivesDepth ? sliderValue_ : board.SearchDepth / 4.0 - 0.125);
}

}  // namespace zv::engines
