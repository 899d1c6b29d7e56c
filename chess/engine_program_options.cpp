// The engine options of a link: reading and setting entries of the options
// text, and exchanging it with the engine program.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>

#include "chess/engine_program_link.h"
#include "chess/bounded_wait.h"
#include "chess/protocol.h"
#include "text/line_io.h"
#include "text/text.h"

namespace zv {

namespace {

constexpr int kTries = 11;

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// A slider's float as the plain number it stands for (0.2f as .2, not as
// the double nearest to it).
std::string SingleText(float value) {
  char digits[32];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  return NumText(std::strtod(std::string(digits, result.ptr).c_str(), nullptr));
}

}  // namespace

float EngineProgramLink::Options(const std::string& Bezeichnung) const {
  const std::string name = Lower(Bezeichnung);
  const auto found = name.empty() ? std::string::npos : OptionString.find(name);
  if (found == std::string::npos) return 0;
  const auto equals = OptionString.find('=', found + name.size());
  if (equals == std::string::npos) return 0;
  return static_cast<float>(NumberAtStart(OptionString.substr(equals + 1)));
}

void EngineProgramLink::Options(const std::string& Bezeichnung, float Wert) {
  Log("Engine.Options [Property Let] " + SideText() + " [" + Bezeichnung + "=" + SingleText(Wert) + "]");
  const std::string name = Lower(Bezeichnung);
  std::string t = " " + Lower(ReplacePairs(CollapseSpaces(OptionString), {" =", "=", "= ", "="})) + " ";
  // The old entry goes; the new one is added at the end.
  if (const auto p = name.empty() ? std::string::npos : t.find(name); p != std::string::npos)
    t = t.substr(0, p) + t.substr(t.find(' ', p));
  OptionString = CollapseSpaces(TrimText(t + " " + name + "=" + SingleText(Wert)));
  Log("  String: " + OptionString);
  Log("  [Options: Property Let] OK");
}

void EngineProgramLink::WriteOptions() {
  Log("Engine.WriteOptions " + SideText());
  AbordMoveSearch();
  for (int attempt = 1; attempt <= kTries; ++attempt) {
    link_.commandFile.Seek(protocol::kCommandByte);
    WriteLine(link_.commandFile, std::string(1, protocol::kOptions) + OptionString);
    WriteHold(0);
    if (WaitUntil([&] { return AnswerStatus() == protocol::kDone; }, waitSeconds_)) {
      link_.answerFile.Seek(protocol::kAnswerByte);
      const std::string answer = ReadLine(link_.answerFile);
      OptionString = answer == "\r" ? "" : answer;
      Log("  [WriteOptions] OK");
      return;
    }
    Log("  [WriteOptions] !Fehler");
  }
  Log("  [WriteOptions] !!Canceled");
}

void EngineProgramLink::LoadOptions() {
  Log("Engine.LoadOptions " + SideText());
  OptionString.clear();
  WriteOptions();
  Log("  [LoadOptions] OK");
}

}  // namespace zv
