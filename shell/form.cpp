#include "shell/form.h"

#include "chess/engine.h"
#include "input/mouse.h"
#include "menu/menu.h"

Form1::Form1(ShellPlatform& platform, EngineLinkFactory makeLink)
    : Board(std::make_unique<GameBoard>()),
      Engine(std::make_unique<zv::Engine>()),
      platform_(platform) {
  Spieler1.Engine = makeLink(log_);
  Spieler2.Engine = makeLink(log_);
}

Form1::~Form1() = default;

::Menu& Form1::CurrentMenu() {
  if (!Menu) {
    Menu = std::make_unique<::Menu>(*this);
    ++menusMade_;
  }
  return *Menu;
}

void Form1::Log(const std::string& text) { log_.Write(text); }

float Form1::PointerX() { return MouseX(); }
float Form1::PointerY() { return MouseY(); }
