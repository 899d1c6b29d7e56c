// The engine options of a link: reading and setting entries of the options
// text, and asking for them to be exchanged with the engine program (the
// exchange itself is a job, see engine_program_link.cpp).
#include "chess/engine_program_link.h"
#include "chess/protocol.h"
#include "text/line_io.h"
#include "text/text.h"

namespace zv {

float EngineProgramLink::Options(const std::string& Bezeichnung) const {
  const std::string name = LowerText(Bezeichnung);
  const auto found = name.empty() ? std::string::npos : OptionString.find(name);
  if (found == std::string::npos) return 0;
  const auto equals = OptionString.find('=', found + name.size());
  if (equals == std::string::npos) return 0;
  return static_cast<float>(NumberAtStart(OptionString.substr(equals + 1)));
}

void EngineProgramLink::Options(const std::string& Bezeichnung, float Wert) {
  Log("Engine.Options [Property Let] " + SideText() + " [" + Bezeichnung + "=" + NumText(Wert) + "]");
  const std::string name = LowerText(Bezeichnung);
  std::string t = " " + LowerText(ReplacePairs(CollapseSpaces(OptionString), {" =", "=", "= ", "="})) + " ";
  // The old entry goes; the new one is added at the end.
  if (const auto p = name.empty() ? std::string::npos : t.find(name); p != std::string::npos)
    t = t.substr(0, p) + t.substr(t.find(' ', p));
  OptionString = CollapseSpaces(TrimText(t + " " + name + "=" + NumText(Wert)));
  Log("  String: " + OptionString);
  Log("  [Options: Property Let] OK");
}

void EngineProgramLink::WriteOptions() {
  Log("Engine.WriteOptions " + SideText());
  jobs_.push_back(Job{JobKind::Options, false});
}

void EngineProgramLink::LoadOptions() {
  Log("Engine.LoadOptions " + SideText());
  jobs_.push_back(Job{JobKind::Options, true});
}

}  // namespace zv
