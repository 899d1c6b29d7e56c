#pragma once
// The game runs in its own folder (where the program, the data files and the
// engines folder are), whatever folder it was started from.
//
// The game and its engine programs write beside the data: the log, the files
// through which they talk, the engines' option menus and logs. A game folder
// they may not write in (a system-wide installation, a read-only mount) or
// one marked as an installed copy is therefore not worked in directly: the
// game works in the player's state folder ($XDG_STATE_HOME/zorvane) instead,
// which holds links to every file of the game folder and an "engines" folder
// of links to the engine programs. There everything is found under the same
// names as in the game folder, and an engine program still reaches the
// shared files as "..\name" from its folder "engines".

#include <string>

// The folder holding the running program.
std::string ProgramFolder();

// The file whose presence marks a game folder as an installed copy, shared
// by the players of the computer: the game never writes there.
inline constexpr const char* kInstalledMark = "installed.txt";

// True for the names of files the game or an engine program writes: logs
// ("test*.txt"), the exchange files ("eng_*.dat") and the engines' option
// menus ("menu_Advanced*EngineOptions.txw"); letter case does not matter.
bool IsWrittenFile(const std::string& name);

// The folder to work in for `gameFolder`: the game folder itself when the
// game may write there (folder and engines folder) and it is no installed
// copy; else the player's state folder, created when missing. Throws
// std::runtime_error naming the folders and the system's reasons when no
// folder can be written.
std::string WorkFolder(const std::string& gameFolder);

// Makes `workFolder` show the files of `gameFolder`: a link to each of them
// (the files the game writes left out) and a folder "engines" of links to
// the engine programs and their files. Links of an earlier run are made
// anew, so a changed installation is followed; links to files that have
// gone are removed; files of the work folder that are no links are kept.
// Throws std::runtime_error naming the file when a link cannot be made.
void LinkGameFiles(const std::string& gameFolder, const std::string& workFolder);

// Makes the work folder of `gameFolder` (see WorkFolder) the current folder,
// linked to the game folder when they differ; throws std::runtime_error
// naming the folder when that fails.
void EnterGameFolder(const std::string& gameFolder);
