// The command dispatcher: every menu button, the Enter and Escape of a menu,
// several keys and the start-up run command lines through ExecuteCommand.
// Verbs are compared case-sensitively; unknown verbs and empty commands are
// skipped.

#include "menu/menu.h"
#include "shell/command_line.h"
#include "shell/form.h"
#include "text/text.h"

void Form1::ExecuteCommand(const std::string& line) {
  // A line that places the camera itself ("SetViewWhite GameMode") keeps
  // that view when it leaves a menu; otherwise the view from before the menu
  // comes back.
  if (commandDepth_++ == 0) viewCommandRan_ = false;
  ScreenChanged();  // a command may change anything shown
  try {
    for (const std::string& command : SplitCommandLine(line)) {
      if (!command.empty()) RunCommand(command);
    }
  } catch (...) {
    --commandDepth_;
    throw;
  }
  --commandDepth_;
}

void Form1::SetMenu(const std::string& name) {
  if (Menu) retiredMenus_.push_back(std::move(Menu));
  Menu = std::make_unique<::Menu>(menuHost_);
  ++menusMade_;
  if (Mode != 2) viewBeforeMenu_ = View;
  menuName_ = name;
  if (zv::LowerText(name) == "loadgame") ListSavedGames();
  Menu->LoadFromFile("menu_" + zv::LowerText(name) + ".txw");
  if (!CanContinue()) Menu->RemoveButtons("ContinueGame");
  Mode = 2;
}

void Form1::RunCommand(const std::string& command) {
  ShellCommand c = SplitVerb(command);
  const std::string& verb = c.Verb;
  if (verb == "ExitZorvane") {
    Beenden();
  } else if (verb == "GameMode") {
    if (Mode == 2 && viewBeforeMenu_ && !viewCommandRan_) {
      View = *viewBeforeMenu_;
      View.Speed = 0;
    }
    Mode = 0;
  } else if (verb == "Close") {
    if (Menu) retiredMenus_.push_back(std::move(Menu));
  } else if (verb == "SetMenu" && zv::LowerText(c.Argument) == "watch") {
    OfferGames(GamesInFolder("games"));
  } else if (verb == "SetMenu") {
    SetMenu(c.Argument);
  } else if (verb == "WatchChosenGame") {
    WatchChosenGame();
  } else if (verb == "Promote") {
    Promote(c.Argument);
  } else if (verb == "SetMenuInfo") {
    SetMenu("Info");
  } else if (verb == "SetReturnMenuMain") {
    ReturnMenu = "SetMenu_Main";
  } else if (verb == "OnReturn") {
    ReturnMenu = c.Argument;
  } else if (verb == "ResetOptions") {
    ResetOptions();
  } else if (verb == "ChkArmyChange") {
    SetNewArmy();
  } else if (verb == "CloseEngines") {
    Spieler1.Engine->CloseEngine();
    Spieler2.Engine->CloseEngine();
  } else if (verb == "OpenEngines") {
    Spieler1.Engine->OpenEngine(1, -1);
    Spieler2.Engine->OpenEngine(-1, -1);
  } else if (verb == "WriteAdvancedWhiteEngineOptions") {
    Spieler1.Engine->WriteOptions();
  } else if (verb == "LoadAdvancedWhiteEngineOptions") {
    Spieler1.Engine->LoadOptions();
  } else if (verb == "WriteAdvancedBlackEngineOptions") {
    Spieler2.Engine->WriteOptions();
  } else if (verb == "LoadAdvancedBlackEngineOptions") {
    Spieler2.Engine->LoadOptions();
  } else if (verb == "ResetGame") {
    ResetGame();
  } else if (verb == "SetViewWhite") {
    View.SetViewWhite();
    viewCommandRan_ = true;
  } else if (verb == "SetViewBlack") {
    View.SetViewBlack();
    viewCommandRan_ = true;
  } else if (verb == "SetViewCurrentSide") {
    View.SetViewOfSide(Game.SideToMove());
    viewCommandRan_ = true;
  } else if (verb == "ResetView") {
    View.ResetView();
    viewCommandRan_ = true;
  } else if (verb == "UndoMove") {
    UndoMove();
  } else if (verb == "RedoMove") {
    RedoMove();
  } else {
    GameFileCommand(verb);
  }
}
