#pragma once
// The games a player may choose to watch: every game of the "*.pgn" files of
// a folder (the game folder's "games"), or of one file named on the command
// line. Each is listed by its tags ("Anderssen - Kieseritzky, London,
// 1851"), and the chosen one is read under the standard rules: either the
// whole game or a message that names the file, the game, the move number and
// the move; never half a game.

#include <optional>
#include <string>
#include <vector>

#include "chess/game_record.h"

// One game offered: its file, its place in the file (from 1) and the line
// the list shows.
struct GameChoiceEntry {
  std::string File;
  int Number = 0;
  std::string Label;
};

// The line the list shows for a game: the players' surnames, the event and
// the year, as far as the tags give them ("Game 3" without any).
std::string GameChoiceLabel(const zv::GameTags& tags, int number);

// The games of one file, in file order; empty with `error` set when the file
// cannot be read or holds no game.
std::vector<GameChoiceEntry> GamesInFile(const std::string& file, std::string& error);
// The games of every "*.pgn" file of a folder, the files by name; files that
// cannot be read are left out. Empty when the folder does not exist.
std::vector<GameChoiceEntry> GamesInFolder(const std::string& folder);

// A game read for watching, or why it could not be.
struct LoadedGame {
  std::optional<zv::GameRecord> Game;
  std::string Error;
};
// Game `number` (from 1) of `file` under the standard rules, with its tags
// and its recorded result.
LoadedGame LoadChosenGame(const std::string& file, int number);

// "White - Black" by surnames, as the replay's status line names a game.
std::string PlayersOf(const zv::GameTags& tags);
