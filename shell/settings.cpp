// The setting keys menus read and set: each key names a live value of the
// game (game speed, mouse, board colours, army combination, engines, engine
// options, sound). What a player sets is kept in the settings file and set
// again at the next start.

#include <optional>

#include "chess/option_text.h"
#include "input/mouse.h"
#include "shell/choice_lists.h"
#include "shell/form.h"
#include "shell/setting_key.h"
#include "text/text.h"

namespace {

// Menus read a flag that is on as -1 and one that is off as 0; SetSetting takes any nonzero value
// as on.
double Flag(bool on) { return on ? -1.0 : 0.0; }

// "advancedwhiteengineoptions.ostrel": the options of one engine program of
// a side, as the settings file keeps them, so that each engine gets its own
// back.
struct EngineOptionsName {
  bool white;
  std::string program;
};

// Matches "advancedwhiteengineoptions.<program>" and the black counterpart, and only with a
// program part that is not empty, so the bare table names fall through to their own branches.
std::optional<EngineOptionsName> EngineOptionsOf(const std::string& name) {
  for (const bool white : {true, false}) {
    const std::string table = white ? "advancedwhiteengineoptions." : "advancedblackengineoptions.";
    if (name.size() > table.size() && name.compare(0, table.size(), table) == 0)
      return EngineOptionsName{white, name.substr(table.size())};
  }
  return std::nullopt;
}

}  // namespace

// Sets only these four values; the board colours, players, engines and sound keep theirs.
void Form1::ResetOptions() {
  GameSpeed = 0.01f;
  TheMouse().SetSensitivity(0.004f);
  View.MouseCamera = true;
  MouseMoves = true;
}

double Form1::GetSetting(const std::string& key) {
  SettingKey k = ResolveSettingKey(key);
  const std::string& n = k.Name;
  // This is the inverse of SetSetting's scaling: speed 0.01 reads as (0.01 - 0.002) * 62.5 = 0.5,
  // and widget value 0.5 sets 0.5 * 0.016 + 0.002 = 0.01.
  if (n == "gamespeed") return (static_cast<double>(GameSpeed) - 0.002) * 62.5;
  // In the same way, sensitivity 0.004 reads as 0.5, and 0.5 sets 0.5 / 250 + 0.002 = 0.004.
  if (n == "mousesensitivity") return (static_cast<double>(TheMouse().Sensitivity()) - 0.002) * 250;
  if (n == "armycombinations") return ArmyCombinationApplied;
  if (n == "whitesqr") return Board->WhiteIndex();
  if (n == "blacksqr") return Board->BlackIndex();
  if (n == "groundsqr") return Board->GroundIndex();
  if (n == "borderindex") return Board->BorderIndex();
  if (n == "usemouseforcamera") return Flag(View.MouseCamera);
  if (n == "usemouseformoves") return Flag(MouseMoves);
  // In every key here, Spieler1 is the White side and Spieler2 the Black one.
  if (n == "whiteplayer") return Spieler1.Computer ? 1 : 0;
  if (n == "blackplayer") return Spieler2.Computer ? 1 : 0;
  if (n == "whiteengineindex") return Spieler1.Engine->EngineIndex();
  if (n == "blackengineindex") return Spieler2.Engine->EngineIndex();
  // The rest after the first underscore names an option of the engine the side plays now.
  if (n == "advancedwhiteengineoptions") return Spieler1.Engine->Options(k.Rest);
  if (n == "advancedblackengineoptions") return Spieler2.Engine->Options(k.Rest);
  // An option of a named program is read from the live engine when the side runs that program;
  // otherwise it comes from the text kept for that program in OtherEngineOptions.
  if (const auto own = EngineOptionsOf(n)) {
    Player& player = own->white ? Spieler1 : Spieler2;
    if (own->program == EngineProgram(player.Engine->EngineIndex())) return player.Engine->Options(k.Rest);
    return zv::OptionValue(player.OtherEngineOptions[own->program], k.Rest);
  }
  if (n == "soundvolume") return Volume();
  if (n == "nosound") return NoSound();
  if (n == "rules") return Flag(Rules == 1);
  if (n == "showmovelist") return Flag(ShowMoveList);
  if (n == "showsymbols") return Flag(ShowSymbols);
  if (n == "watchgame") return chosenGame_;
  if (n == "savedgame") return savedGameIndex_;
  // Any key not named above reads as 0.
  return 0;
}

void Form1::SetSetting(const std::string& key, float v) {
  // Every call logs the key and marks the screen changed, even when the range check below then
  // refuses the value.
  Log("SetSetting " + key + "=" + zv::NumText(v));
  ScreenChanged();
  SettingKey k = ResolveSettingKey(key);
  const std::string& n = k.Name;
  // For engine options this key is rewritten below to name the program, so on restore each
  // program's options go back to that program.
  std::string kept = key;  // the key the settings file keeps it under
  // A choice beyond its data list cannot be made: no entry names it.
  for (const ChoiceList& list : GameChoiceLists()) {
    // Engine lists are not range-checked here; for the other lists a value outside 0 to count - 1
    // (choice 5 of a five-entry list, say) returns before anything is set or kept.
    if (n != list.key || list.kind == ChoiceKind::Engine) continue;
    const int choice = WholeSetting(v);
    if (choice < 0 || choice >= ChoiceCount(list.data)) {
      Log("SetSetting " + key + ": " + list.data + " has no choice " + std::to_string(choice));
      return;
    }
  }
  if (n == "gamespeed") {
    // Widget value 0 gives 0.002 and 1 gives 0.018.
    GameSpeed = v * 0.016f + 0.002f;
  } else if (n == "mousesensitivity") {
    // Widget value 1 gives 1 / 250 + 0.002 = 0.006.
    TheMouse().SetSensitivity(v / 250 + 0.002f);
  } else if (n == "armycombinations") {
    ArmyCombination = WholeSetting(v);
  } else if (n == "whitesqr") {
    Board->SetColorsByIndex(WholeSetting(v), -1, -1, -1);
  } else if (n == "blacksqr") {
    Board->SetColorsByIndex(-1, WholeSetting(v), -1, -1);
  } else if (n == "groundsqr") {
    Board->SetColorsByIndex(-1, -1, WholeSetting(v), -1);
  } else if (n == "borderindex") {
    // The walls are chosen like the squares and the ground.
    Board->SetColorsByIndex(-1, -1, -1, WholeSetting(v));
  } else if (n == "usemouseforcamera") {
    View.MouseCamera = v != 0;
  } else if (n == "usemouseformoves") {
    MouseMoves = v != 0;
  } else if (n == "whiteplayer" || n == "blackplayer") {
    // The entries of the list: 0 Human, 1 Computer.
    (n == "whiteplayer" ? Spieler1 : Spieler2).Computer = WholeSetting(v) == 1;
    // Changing either player drops the pause that Escape sets during an engine's search.
    computerPaused_ = false;
  } else if (n == "whiteengineindex" || n == "blackengineindex") {
    const bool white = n == "whiteengineindex";
    // The side is passed as 1 for White and -1 for Black.
    SwitchEngine(white ? Spieler1 : Spieler2, white ? 1 : -1, WholeSetting(v));
  } else if (n == "advancedwhiteengineoptions" || n == "advancedblackengineoptions") {
    // An option of the engine playing: kept as that engine's own.
    EngineLink& link = *(n == "advancedwhiteengineoptions" ? Spieler1 : Spieler2).Engine;
    link.Options(k.Rest, v);
    // Option O of program P on the white side is kept as "advancedwhiteengineoptions.P_O", which
    // EngineOptionsOf recognizes when it is read back.
    kept = n + "." + EngineProgram(link.EngineIndex()) + "_" + k.Rest;
  } else if (const auto own = EngineOptionsOf(n)) {
    Player& player = own->white ? Spieler1 : Spieler2;
    // The live engine takes the value only when it runs that program; otherwise the option is
    // written into the text kept for that program.
    if (own->program == EngineProgram(player.Engine->EngineIndex())) {
      player.Engine->Options(k.Rest, v);
    } else {
      std::string& text = player.OtherEngineOptions[own->program];
      text = zv::WithOption(text, k.Rest, v);
    }
  } else if (n == "soundvolume") {
    Volume(v);
  } else if (n == "nosound") {
    NoSound(v);
  } else if (n == "rules") {
    Rules = v != 0 ? 1 : 0;
  } else if (n == "showmovelist") {
    ShowMoveList = v != 0;
  } else if (n == "showsymbols") {
    ShowSymbols = v != 0;
  } else if (n == "watchgame") {
    chosenGame_ = WholeSetting(v);
  } else if (n == "savedgame") {
    savedGameIndex_ = WholeSetting(v);
  }
  // While RestoreSettings replays the file, values are not written back into it.
  if (restoringSettings_) return;
  // A failure to keep the value is only logged; the live value stays set.
  if (const std::string trouble = keptSettings_.Set(kept, v); !trouble.empty())
    Log("Settings not kept: " + trouble);
}

// Loads the settings file and applies each kept key through SetSetting; a key that throws is
// logged and the remaining keys still apply.
void Form1::RestoreSettings() {
  for (const std::string& warning : keptSettings_.Load()) Log("Settings: " + warning);
  restoringSettings_ = true;
  for (const auto& [key, value] : keptSettings_.Settings()) {
    try {
      SetSetting(key, static_cast<float>(value));
    } catch (const std::exception& e) {
      Log("Settings: " + key + " not set: " + e.what());
    }
  }
  // The flag is cleared before ChkArmyChange, which runs once after all keys are in place.
  restoringSettings_ = false;
  ExecuteCommand("ChkArmyChange");
}

// Both sound settings go to the sound object first and then reach each side's figures through
// ApplyVolume.
void Form1::Volume(float v) {
  Sound.Volume(v);
  ApplyVolume();
}

void Form1::NoSound(float v) {
  Sound.NoSound(v);
  ApplyVolume();
}

// Sides without figures are skipped; every other side's figures get the long-sound volume.
void Form1::ApplyVolume() {
  for (Player* p : {&Spieler1, &Spieler2})
    if (p->Figuren) p->Figuren->SetVolume(Sound.VolumeLong());
}
