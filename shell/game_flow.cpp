// The flow of a game: a new game, the armies of the chosen combination, the
// end-of-game check and the start of an engine's search.

#include <stdexcept>

#include "menu/menu_error.h"
#include "platform/record_file.h"
#include "shell/form.h"
#include "text/line_io.h"
#include "text/text.h"

void Form1::ResetGame() {
  Replay.Stop();  // a new game leaves the replay
  promotion_.reset();
  computerPaused_ = false;
  Game.NewGame(Rules == 1 ? zv::RuleSet::Standard : zv::RuleSet::Own);
  PlaceFigures();
  KeepGame();
}

void Form1::SetNewArmy() {
  if (ArmyCombination == ArmyCombinationApplied) return;
  zv::RecordFile file;
  if (!file.Open("playable.txt", 1, zv::FileCreation::MustExist))
    throw std::runtime_error(file.Error());
  std::string line;
  const std::string endOfFile = "\r";
  int index = -1;
  while (index < ArmyCombination) {
    line = zv::ReadLine(file);
    ++index;
    if (line == endOfFile) break;
  }
  file.Close();
  // A choice without an entry, or an entry naming no army, is an error of
  // the list: never a board without figures.
  if (line == endOfFile || index != ArmyCombination)
    throw MenuFileError("playable.txt", 0,
                        "has no line " + std::to_string(ArmyCombination + 1) + " (choice " +
                            std::to_string(ArmyCombination) + "), only " + std::to_string(index));
  std::size_t dash = line.find('-');
  std::string white = line.substr(0, dash);
  std::string black = dash == std::string::npos ? std::string() : line.substr(dash + 1);
  std::unique_ptr<Army> whiteArmy = Army::Create(white);
  std::unique_ptr<Army> blackArmy = Army::Create(black);
  if (!whiteArmy || !blackArmy)
    throw MenuFileError("playable.txt", index + 1,
                        "\"" + zv::ShownText(line) +
                            "\" names no army combination (white-black of human and ridu)");
  whiteArmy->Load(white + "-" + black);
  blackArmy->Load(black + "-" + white);
  for (const std::unique_ptr<Army>* army : {&whiteArmy, &blackArmy})
    for (const std::string& warning : (*army)->LoadWarnings()) Log(warning);
  Spieler1.Figuren = std::move(whiteArmy);
  Spieler2.Figuren = std::move(blackArmy);
  ApplyVolume();
  Figures.MarkAllForRebuild();
  ArmyCombinationApplied = ArmyCombination;
}

void Form1::CheckGameEnd() {
  const std::optional<GameResult> result = Game.Result();
  // A replay names its end in its status line: stepping back and forth over
  // the last move must not bring up the end menu each time.
  if (!result || Replay.Active()) return;
  Log("Game over: " + ResultText(*result));
  // Every end shows its menu, a drawn game by bare kings as well.
  ExecuteCommand(result->Winner != 0 ? "SetMenu_Matt" : "SetMenu_Patt");
  Cursor.HasSelection = false;
}

std::optional<std::string> Form1::MenuText(const std::string& name) const {
  if (name == "replayerror") return replayError_;
  if (name == "gamefile") return gameFileMessage_;
  if (name != "result") return std::nullopt;
  const std::optional<GameResult> result = Game.Result();
  return result ? ResultText(*result) : std::string("The game goes on");
}

void Form1::StartEngineMove() {
  if (Replay.Active()) return;  // engines do not move in a recorded game
  CheckGameEnd();
  if (Game.GameOver()) return;
  EngineLink& link = *CurrentPlayer().Engine;
  link.AbordMoveSearch();
  link.GetField(Game.Shown(), Game.ShownCastling(), Game.ShownEnPassantFile(), Game.Rules());
  link.StartMoveSearch();
  if (!link.Searching()) return;  // no program to ask
  ShowThinking();
  Mode = 3;
}

bool Form1::ComputerToMove() {
  Player& player = CurrentPlayer();
  return player.Computer && !computerPaused_ && !Game.GameOver() && !player.Engine->Failed();
}
