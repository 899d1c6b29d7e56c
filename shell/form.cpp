/*
 * Builds the form, with its game files in the user data folder, a board, an engine link for each
 * side and Black played by the computer, and makes the menu when first asked for.
 */
#include "shell/form.h"

#include "input/mouse.h"
#include "menu/menu.h"
#include "platform/user_folders.h"

Form1::Form1(ShellPlatform& platform, EngineLinkFactory makeLink)
    : Files(zv::UserFolder("XDG_DATA_HOME", ".local/share")),
      Board(std::make_unique<GameBoard>()),
      platform_(platform) {
  Spieler1.Engine = makeLink(log_);
  Spieler2.Engine = makeLink(log_);
  Spieler2.Computer = true;
}

Form1::~Form1() = default;

::Menu& Form1::CurrentMenu() {
  if (!Menu) {
    Menu = std::make_unique<::Menu>(menuHost_);
    // A new count tells the pointer work that a new menu is up, so that it logs the pointer once.
    ++menusMade_;
  }
  return *Menu;
}

void Form1::Log(const std::string& text) { log_.Write(text); }
