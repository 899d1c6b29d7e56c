// Start-up and shutdown of the game: the log, the exchange files of earlier
// runs, the devices, the first game and the introduction menu; at the end
// the engine programs are closed and the devices released.

#include <iostream>

#include "menu/menu.h"
#include "platform/record_file_name.h"
#include "render/texture_table.h"
#include "shell/choice_lists.h"
#include "shell/form.h"

namespace {

// Files the engine programs and the game exchange; a run starts without them.
const char* const kExchangeFiles[] = {
    "eng_in_1.dat",  "eng_in_-1.dat", "eng_out_1.dat",
    "eng_out_-1.dat", "eng_io.dat",    "menu_AdvancedWhiteEngineOptions.txw",
    "menu_AdvancedBlackEngineOptions.txw", "menu_thinking.txw", "menu_enginefailure.txw",
};

}  // namespace

int Form1::Load() {
  try {
    StartUp();
  } catch (const ShellEnded& end) {
    FinishShutdown();
    return end.Status;
  } catch (const std::exception& e) {
    return EndAfterError(e.what());
  }
  return MainLoop();
}

void Form1::KeepNoPlayerFiles() {
  Files = GameFiles("");
  keptSettings_ = zv::SettingsFile("");
}

void Form1::StartUp() {
  if (!log_.Open("test.txt")) std::cerr << "zorvane: " << log_.Error() << "\n";
  Log("Start");
  for (const char* file : kExchangeFiles) zv::DeleteFile(file);
  platform_.InitGraphics();
  // Before anything is chosen from them (a missing display is said first).
  CheckChoiceLists();
  platform_.InitInput();
  platform_.InitSound();
  LoadTextures();
  SetFog(8, 32, 13158600, 0.004f);
  NewSession(false);
  continuable_ = Files.ContinuableGame();
  keepGames_ = true;
  ExecuteCommand("SetMenu_Introduction");
  Mode = 2;
  // Leaving the introduction by any way leads to White's view of the board.
  viewBeforeMenu_ = View;
  viewBeforeMenu_->SetViewWhite();
  ExecuteCommand("ResetOptions");
  RestoreSettings();
  if (ReplayAtStart) {
    // A game named on the command line replaces the introduction.
    const ReplayRequest request = *ReplayAtStart;
    ReplayAtStart.reset();
    if (request.Number > 0) {
      StartReplay(request.File, request.Number);
    } else {
      std::string error;
      std::vector<GameChoiceEntry> entries = GamesInFile(request.File, error);
      if (entries.empty()) ShowReplayError(error);
      else OfferGames(std::move(entries));
    }
  }
}

void Form1::NewSession(bool closeEngines) {
  if (closeEngines) ExecuteCommand("CloseEngines");
  ExecuteCommand("OpenEngines");
  ArmyCombinationApplied = -1;
  ArmyCombination = 0;
  ExecuteCommand("ChkArmyChange");
  Board->SetColorsByIndex(-1, -1, -1, -1);
  ExecuteCommand("ResetGame");
  Mode = 0;
  ExecuteCommand("ResetView");
}

void Form1::Beenden() {
  if (!shutdownBegun_) {
    shutdownBegun_ = true;
    Log("Beenden");
    ExecuteCommand("CloseEngines");
  }
  throw ShellEnded{0};
}

void Form1::FinishShutdown() {
  if (ended_) return;
  if (!shutdownBegun_) {
    shutdownBegun_ = true;
    Log("Beenden");
    ExecuteCommand("CloseEngines");
  }
  ended_ = true;
  // The engine programs end before the game does: asked to, and ended by
  // force should they take too long.
  WaitForEngines(3);
  Spieler1.Engine->EndNow();
  Spieler2.Engine->EndNow();
  // What holds textures or sounds goes before the devices do.
  retiredMenus_.clear();
  Menu.reset();
  sky_.reset();
  banner_ = nullptr;
  banners_.clear();
  Spieler1.Figuren.reset();
  Spieler2.Figuren.reset();
  Board.reset();
  ShutdownDirectX();
  platform_.Shutdown();
  Log("Ende");
  log_.Close();
}
