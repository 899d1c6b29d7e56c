// Watching a recorded game on the board: choosing it from the games of the
// game folder (or of a file named on the command line), playing its moves
// with the armies' scenes under the standard rules, and the keys of the
// replay. The replay driver decides which ply is shown and when the next
// move is due; this file only plays that on the board.

#include <filesystem>
#include <fstream>

#include "input/mouse.h"
#include "shell/form.h"
#include "shell/key_codes.h"
#include "text/text.h"

namespace {

// The list file the watch menu's list shows.
constexpr const char* kWatchList = "names_watch.txt";

// Writes the lines through a temporary file renamed over the list, so that a
// menu never reads half a list.
void WriteListFile(const std::string& name, const std::vector<GameChoiceEntry>& entries) {
  const std::string temporary = name + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    for (const GameChoiceEntry& entry : entries) out << entry.Label << "\r\n";
    if (!out) throw std::runtime_error("cannot write " + temporary);
  }
  std::filesystem::rename(temporary, name);
}

}  // namespace

void Form1::OfferGames(std::vector<GameChoiceEntry> entries) {
  choices_ = std::move(entries);
  chosenGame_ = 0;
  WriteListFile(kWatchList, choices_);
  SetMenu("Watch");
}

void Form1::WatchChosenGame() {
  if (chosenGame_ < 0 || chosenGame_ >= static_cast<int>(choices_.size())) {
    ShowReplayError("There is no game to watch: the games folder holds no PGN file.");
    return;
  }
  StartReplay(choices_[chosenGame_].File, choices_[chosenGame_].Number);
}

bool Form1::StartReplay(const std::string& file, int number) {
  LoadedGame loaded = LoadChosenGame(file, number);
  if (!loaded.Game) {
    ShowReplayError(loaded.Error);
    return false;
  }
  ResetGame();  // leaves any replay and stops nothing but the figures
  for (Player* p : {&Spieler1, &Spieler2})
    if (p->Engine) p->Engine->AbordMoveSearch();
  // The whole game stands in the session's record; the board starts at its
  // first position and each move is played again from there.
  const zv::GameRecord& game = *loaded.Game;
  std::string players = zv::ShownText(PlayersOf(game.Tags()), 48);  // one line of the status
  if (players.empty()) players = "game " + std::to_string(number);
  Game.LoadGame(game);
  Game.GoToPly(0);
  Replay.Start(game.Plies(), players, game.ReasonText());
  Log("Replay " + file + " game " + zv::NumText(number) + ": " + players);
  View.SetViewWhite();
  viewCommandRan_ = true;
  Mode = 0;
  return true;
}

void Form1::ShowReplayError(const std::string& message) {
  replayError_ = message;
  Log("!Replay: " + message);
  SetMenu("ReplayError");
}

void Form1::ShowReplayPly(int ply) {
  Game.GoToPly(ply);
  Figures.Reset();
}

void Form1::PlayReplayMove(int index) {
  const zv::SquareTable before = Game.Shown();  // the scene starts from it
  if (Game.Ply() != index || !Game.Redo()) {
    // The record no longer holds the replay's moves (nothing else should
    // change it during a replay): the replay ends where it stands.
    Log("!Replay: move " + zv::NumText(index + 1) + " is not in the game any more");
    Replay.Stop();
    return;
  }
  Figures.StartMove(before, Game.Moves().back());
  Log("Replay move " + Game.Moves().back().san);
}

void Form1::ReplayWork() {
  // Clicks enter no moves while a game is replayed.
  while (ClickCount() > 0) {
    float x = 0, y = 0;
    int16_t isDouble = 0, button = 0;
    NextClick(x, y, isDouble, button);
  }
  if (AnyFigureBusy()) return;  // keys and the next move wait for the scene
  int16_t shift = 0;
  const int key = KeyCodeOf(Keys.Inkey(shift));
  View.Travel(GameSpeed);
  ReplayKey(key, shift);
  if (Mode == 0 && Replay.Active() && Replay.Due(passSeconds_, GameSpeed))
    if (std::optional<int> next = Replay.StepForward()) PlayReplayMove(*next);
}

void Form1::ReplayKey(int key, int16_t shift) {
  switch (key) {
    case 0:
      return;
    case kKeyRight:
      if (std::optional<int> next = Replay.StepForward()) PlayReplayMove(*next);
      return;
    case kKeyLeft:
    case kKeyBackspace:  // taking a move back is stepping back here
      if (std::optional<int> ply = Replay.StepBack()) {
        ShowReplayPly(*ply);
        Log("Replay back to ply " + zv::NumText(*ply));
      }
      return;
    case kKeySpace:
      Replay.TogglePause();
      Log(Replay.Paused() ? "Replay paused" : "Replay goes on");
      return;
    case kKeyEscape:
      ExecuteCommand("SetMenu_Main");
      return;
    case kKeyTab:
    case kKeyEnter:
      return;  // no engine and no move entry in a replay
    default:
      FreeViewKey(key, shift);
  }
}

void Form1::UpdateReplayStatus() {
  std::vector<TextPanel::Line> lines;
  if (Replay.Active())
    for (const std::string& line : zv::SplitLines(Replay.StatusText())) lines.push_back({line, {}});
  replayStatus_.SetLines(std::move(lines));
}
