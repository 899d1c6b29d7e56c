// An engine's options text: blank-separated entries "name=value" in lower
// case, for example "searchdepth=.375 movetime=1". Reading one entry and
// setting one, the same way for the text the link exchanges with its engine
// program and for the texts the game keeps of engines not playing.
#pragma once

#include <string>

namespace zv {

// The value of option `name` (any letter case); 0 when the text has none.
float OptionValue(const std::string& text, const std::string& name);

// The text with option `name` set to `value`: its old entry goes and the
// new one is added at the end, blanks collapsed.
std::string WithOption(const std::string& text, const std::string& name, float value);

}  // namespace zv
