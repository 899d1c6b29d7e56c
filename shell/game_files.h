#pragma once
// The player's game files in the data folder ($XDG_DATA_HOME/zorvane, else
// ~/.local/share/zorvane): the game in progress, kept as "current.pgn" after
// every move so that the next start can continue it, and the games saved by
// name in "saved/" ("2026-12-13_14-05-09.pgn"). Every file is PGN, written
// to a temporary file and renamed, so that a file is either the old one or
// the new one whole. A game names its rules in a "Rules" tag ("own" or
// "standard") and is read back under them.
//
// Nothing here knows of windows or menus; errors come back as the texts a
// player reads.

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "chess/game_record.h"

// A saved game as the list of saved games shows it.
struct SavedGameEntry {
  std::string Path;   // the file
  std::string Title;  // "2026-12-13 14:05  Human - Computer, 12 moves"
};

// A game read from a file, or why it could not be read.
struct GameFileRead {
  std::optional<zv::GameRecord> Game;
  std::string Error;  // names the file, and the game, move number and move at fault
};

class GameFiles {
 public:
  // `folder` is the data folder; "" keeps nothing and reads nothing.
  explicit GameFiles(std::string folder) : folder_(std::move(folder)) {}

  const std::string& Folder() const { return folder_; }
  std::string CurrentPath() const;
  std::string SavedFolder() const;

  // Writes the game in progress as "current.pgn"; "" when done, else why not.
  std::string KeepCurrent(const zv::GameRecord& game) const;
  // The game kept last when it has moves and is not over; nothing else.
  std::optional<zv::GameRecord> ContinuableGame() const;

  // Saves the game as "saved/<date>_<time>.pgn" with its date tag set;
  // the file written, or the error in `error`.
  std::string Save(const zv::GameRecord& game, std::time_t now, std::string& error) const;
  // The saved games, the newest first.
  std::vector<SavedGameEntry> SavedGames() const;

  // Reads the first game of a PGN file under the rules its tag names
  // (standard without one). Nothing of a game that stops at a move.
  static GameFileRead Load(const std::string& path);

  // The game's text as the files hold it: the Seven Tag Roster (Event,
  // Date, Result filled in where the game leaves them open) and the rules.
  static std::string PgnOf(const zv::GameRecord& game, std::time_t now);

 private:
  std::string folder_;
};
