#pragma once
// Texts that menus take from the game: a label or button caption may hold
// "${name}", which shows the text the game gives for that name when the menu
// is loaded, so one menu file serves every case (the end menu names whoever
// won and why). A name the game does not know, or a "${" without its "}",
// stays as written.

#include <string>

#include "menu/menu_host.h"

std::string FillPlaceholders(const std::string& text, MenuHost& host);
