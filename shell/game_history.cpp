// The game's history and files: taking moves back and playing them again,
// the move list beside the board, the game in progress kept after every
// move, "Continue", and saving and loading games by name.

#include <ctime>
#include <filesystem>
#include <fstream>

#include "menu/menu.h"
#include "render/texture_table.h"
#include "platform/window.h"
#include "shell/form.h"
#include "shell/key_codes.h"

namespace {

constexpr int kKeyL = 76;
constexpr int kKeyU = 85;
constexpr int kKeyY = 89;
constexpr int kKeyZ = 90;

// The list file of the Load game menu, written into the game folder when
// the menu opens.
const char kSavedGamesList[] = "list_savedgames.txt";

// "file.pgn: game 1, move 12: Nxe5 is not a legal move" on three lines, so
// that the menu's letters stay large.
std::string LinesOfError(std::string text) {
  for (const char* at : {": game ", ", move "}) {
    const std::size_t found = text.find(at);
    if (found != std::string::npos) text.replace(found, 2, std::string(at).substr(0, 1) + "\r\n");
  }
  return text;
}

}  // namespace

bool Form1::HistoryKey(int key, int16_t shift) {
  const bool control = (shift & ShiftState::Control) != 0;
  const bool withShift = (shift & kShiftBit) != 0;
  if ((key == kKeyBackspace && !withShift) || (key == kKeyZ && control) || (key == kKeyU && !control)) {
    UndoMove();
  } else if ((key == kKeyBackspace && withShift) || (key == kKeyY && control)) {
    RedoMove();
  } else if (key == kKeyL && !control) {
    ShowMoveList = !ShowMoveList;
  } else {
    return false;
  }
  return true;
}

void Form1::PlaceFigures() {
  Figures.Reset();
  Cursor.HasSelection = false;
  engineEntry_ = false;
}

void Form1::UndoMove() {
  // A search on the position about to go would answer for the wrong one.
  if (Mode == 3) {
    CurrentPlayer().Engine->AbordMoveSearch();
    Mode = 0;
  }
  if (Game.SceneOpen()) Game.ShowPlayed();
  if (!Game.Undo()) return;
  Log("Undo");
  // Against the computer the player's own move goes too: otherwise the
  // computer would only play its reply again.
  const bool againstComputer = Spieler1.Computer != Spieler2.Computer;
  if (againstComputer && CurrentPlayer().Computer && Game.Undo()) Log("Undo");
  PlaceFigures();
  KeepGame();
}

void Form1::RedoMove() {
  if (Mode == 3) {
    CurrentPlayer().Engine->AbordMoveSearch();
    Mode = 0;
  }
  if (Game.SceneOpen()) Game.ShowPlayed();
  const zv::SquareTable before = Game.Shown();
  if (!Game.Redo()) return;
  Log("Redo");
  Cursor.HasSelection = false;
  Figures.StartMove(before, Game.Moves().back());
  KeepGame();
}

void Form1::KeepGame() {
  if (!keepGames_ || Files.Folder().empty()) return;
  continuable_.reset();  // the game in progress is the one to continue now
  const std::string error = Files.KeepCurrent(Game.Record());
  if (!error.empty()) Log("!Fehler: " + error);
}

void Form1::UpdateMoveList() {
  if (ShowMoveList) moveList_.Update(Game.Record(), TextureByFileName("gruen.bmp"));
}

void Form1::ListSavedGames() {
  savedGames_ = Files.SavedGames();
  savedGameIndex_ = 0;
  // A name linked to another folder is replaced, not written through.
  std::error_code ignored;
  std::filesystem::remove(kSavedGamesList, ignored);
  std::ofstream list(kSavedGamesList, std::ios::binary | std::ios::trunc);
  if (savedGames_.empty()) list << "(no saved game yet)\r\n";
  for (const SavedGameEntry& entry : savedGames_) list << entry.Title << "\r\n";
}

bool Form1::GameFileCommand(const std::string& verb) {
  if (verb == "ContinueGame") {
    if (continuable_) {
      Game.LoadGame(*continuable_);
      continuable_.reset();
      PlaceFigures();
      View.SetViewOfSide(Game.SideToMove());
      viewCommandRan_ = true;
      Log("Continue");
    }
  } else if (verb == "SaveGame") {
    std::string error;
    const std::string path = Files.Save(Game.Record(), std::time(nullptr), error);
    gameFileMessage_ = error.empty() ? "The game is saved as\r\nsaved/" + path.substr(path.rfind('/') + 1)
                                     : "The game could not be saved:\r\n" + error;
    Log(error.empty() ? "Saved " + path : "!Fehler: " + error);
    SetMenu("GameSaved");
  } else if (verb == "LoadSavedGame") {
    if (savedGameIndex_ < 0 || savedGameIndex_ >= static_cast<int>(savedGames_.size())) return true;
    const GameFileRead loaded = GameFiles::Load(savedGames_[savedGameIndex_].Path);
    if (!loaded.Game) {
      // Nothing of a game that stops half way is shown: the game in
      // progress stays.
      gameFileMessage_ = LinesOfError(loaded.Error);
      Log("!Fehler: " + loaded.Error);
      SetMenu("LoadError");
      return true;
    }
    Game.LoadGame(*loaded.Game);
    PlaceFigures();
    KeepGame();
    View.SetViewOfSide(Game.SideToMove());
    viewCommandRan_ = true;
    Log("Loaded " + savedGames_[savedGameIndex_].Path);
    ExecuteCommand("GameMode");
  } else {
    return false;
  }
  return true;
}
