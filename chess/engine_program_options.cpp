// The engine options of a link: reading and setting entries of the options
// text, and asking for them to be exchanged with the engine program (the
// exchange itself is a job, see engine_program_link.cpp).
#include "chess/engine_program_link.h"
#include "chess/option_text.h"
#include "chess/protocol.h"
#include "text/line_io.h"
#include "text/text.h"

namespace zv {

float EngineProgramLink::Options(const std::string& Bezeichnung) const {
  return OptionValue(OptionString, Bezeichnung);
}

void EngineProgramLink::Options(const std::string& Bezeichnung, float Wert) {
  Log("Engine.Options [Property Let] " + SideText() + " [" + Bezeichnung + "=" + NumText(Wert) + "]");
  OptionString = WithOption(OptionString, Bezeichnung, Wert);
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
