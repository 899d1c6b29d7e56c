// The engine programs as the player sees them: the banner while one thinks,
// programs that could not be kept running (logged, their side handed to a
// human, the player told in a menu), and the end of them all when the game
// ends.

#include <algorithm>

#include "menu/menu.h"
#include "platform/clock.h"
#include "platform/record_file.h"
#include "platform/record_file_name.h"
#include "shell/form.h"
#include "text/line_io.h"
#include "text/text.h"

namespace {

// Text for a widget line: "," separates fields there and ";" stands for a
// comma; long text is broken into lines ("#13") of at most `width` letters.
std::string WidgetText(const std::string& text, size_t width) {
  std::string out, line;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(at, end - at);
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      out += line + "#13";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    at = end + 1;
  }
  out += line;
  std::replace(out.begin(), out.end(), ',', ';');
  return out;
}

void WriteMenuFile(const std::string& name, const std::vector<std::string>& lines) {
  zv::RecordFile file;
  zv::DeleteFile(name);  // written afresh
  if (file.Open(name)) zv::WriteLines(file, lines);
}

// Line `index` (from 0) of a list file in the game folder, trimmed; "" when
// the list is missing or shorter.
std::string ListLine(const std::string& file, int index) {
  zv::RecordFile list;
  std::string line = "\r";
  if (index >= 0 && list.Open(file, 1, zv::FileCreation::MustExist))
    for (int at = 0; at <= index; ++at) {
      line = zv::ReadLine(list);
      if (line == "\r") break;
    }
  return zv::TrimText(line == "\r" ? "" : line);
}

}  // namespace

std::string Form1::EngineName(int index) {
  const std::string name = ListLine("names_engines.txt", index);
  return name.empty() ? "Engine " + zv::NumText(index + 1) : name;
}

std::string Form1::EngineProgram(int index) {
  const std::string name = zv::LowerText(ListLine("engines.txt", index));
  return name.empty() ? "engine" + zv::NumText(index + 1) : name;
}

void Form1::SwitchEngine(Player& player, int16_t side, int16_t index) {
  EngineLink& link = *player.Engine;
  link.CloseEngine();
  const std::string before = EngineProgram(link.EngineIndex()), after = EngineProgram(index);
  if (after != before) {
    // The engine leaving keeps its options for later; the one coming starts
    // with its own (none yet: the defaults it announces).
    std::string options = player.OtherEngineOptions[after];
    player.OtherEngineOptions.erase(after);
    player.OtherEngineOptions[before] = link.OptionsText();
    link.OptionsText(options);
  }
  link.EngineIndex(index);
  link.OpenEngine(side, -1);
}

void Form1::ShowThinking() {
  const std::string text = EngineName(CurrentPlayer().Engine->EngineIndex()) + " is thinking ...   Escape stops it";
  // Two engines take turns: each text's strip is made once (its menu file
  // written and read, its pictures loaded) and kept, not made again at
  // every move.
  if (auto kept = banners_.find(text); kept != banners_.end()) {
    banner_ = kept->second.get();
    return;
  }
  banner_ = nullptr;
  if (banners_.size() >= kBannersKept) banners_.clear();
  // A strip along the top of the screen, right of the side-to-move label.
  // It takes no keys (Escape stops the search in the game itself), but a
  // menu file names its way out all the same.
  WriteMenuFile("menu_thinking.txw", {"Thinking,GameMode,GameMode", "1.25,.12,-.3,.84", "braun.bmp", "letter.bmp",
                                      "picture:0,0,1,1,panel.bmp",
                                      "label:.04,.15,.92,.7," + WidgetText(text, 200) + ",5", "end"});
  auto banner = std::make_unique<::Menu>(menuHost_);
  try {
    banner->LoadFromFile("menu_thinking.txw");
  } catch (const std::exception& e) {
    Log(std::string("!Fehler: ") + e.what());  // the rings alone show it
    return;
  }
  banner_ = banner.get();
  bannerBuilt_ = MenuLook{};  // a new strip may take the place of one gone
  banners_[text] = std::move(banner);
}

void Form1::CheckEngines() {
  std::vector<std::string> lines;
  for (Player* player : {&Spieler1, &Spieler2}) {
    EngineLink& link = *player->Engine;
    if (!link.Failed()) continue;
    const bool white = player == &Spieler1;
    const std::string name = EngineName(link.EngineIndex());
    const std::string reason = link.FailureReason();
    Log("Engine program " + name + " (" + (white ? "White" : "Black") + ") failed: " + reason);
    player->Computer = false;
    link.CloseEngine();  // told: a later search starts it anew
    if (Mode == 3 && Game.SideToMove() == (white ? 1 : -1)) Mode = 0;
    lines.push_back(WidgetText(name + " (" + (white ? "White" : "Black") + ") stopped: " + reason, 52));
  }
  if (lines.empty()) return;
  // Back to the menu that was up, or to the board.
  const std::string back = Mode == 2 && !menuName_.empty() && menuName_ != "EngineFailure"
                               ? "SetMenu_" + menuName_
                               : "GameMode";
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "#13#13") + line;
  WriteMenuFile("menu_enginefailure.txw",
                {"Engine program," + back + "," + back, "1.5,1.1,c", "braun.bmp", "letter.bmp",
                 "picture:0,0,1,1,panel.bmp", "picture:0,0,1,.1,mmain.bmp",
                 "label:.06,.13,.88,.08,An engine program could not go on,5",
                 "label:.06,.24,.88,.4," + text + ",5",
                 "label:.06,.66,.88,.1,Its side is played by a human now;#13choose Computer in the options to try again.,5",
                 "button:.3,.82,.4,.11,button.bmp,OK," + back, "end"});
  ExecuteCommand("SetMenu_EngineFailure");
}

void Form1::WaitForEngines(double seconds) {
  const double deadline = zv::MonotonicSeconds() + seconds;
  while ((Spieler1.Engine->Busy() || Spieler2.Engine->Busy()) && zv::MonotonicSeconds() < deadline) {
    Spieler1.Engine->Advance();
    Spieler2.Engine->Advance();
    zv::SleepSeconds(0.001);
  }
}
