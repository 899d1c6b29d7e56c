#pragma once
// The game's lists of choices: each data list of the game folder (the board's
// pictures, the army combinations, the engines) and the names list a menu
// shows for it, entry k of the one naming choice k of the other. They are
// checked together when the game starts, so that a choice a menu offers can
// always be made: a bad list stops the start with its file and line rather
// than a game that ends (or shows an empty board) when the choice is made.

#include <string>
#include <vector>

// What an entry of a data list names.
enum class ChoiceKind {
  Picture,  // a readable bitmap file of the game folder
  Armies,   // "white-black": two known armies whose two data files exist
  Engine,   // an engine's name (the engine link says when it cannot start)
};

struct ChoiceList {
  const char* key;    // the setting key whose value indexes the list
  const char* data;   // the data list
  const char* names;  // the names list the menus show
  ChoiceKind kind;
};

const std::vector<ChoiceList>& GameChoiceLists();

// Throws MenuFileError naming the list file (and line) of the first fault: a list missing or unreadable, names and data lists of different
// lengths, an entry that names nothing of its kind.
void CheckChoiceLists();

// The number of entries of the data list `file` (0 when it cannot be read).
int ChoiceCount(const std::string& file);
