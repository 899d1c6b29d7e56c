// Finding the game's files by name without regard to letter case.
//
// The game and the engine programs name files relative to their current
// folder, in any letter case and with "\" or "/" between folders: the game
// asks for "menu_advancedwhiteengineoptions.txw" where an engine program
// wrote "menu_AdvancedWhiteEngineOptions.txw", and an engine program names
// "..\eng_io.dat" from inside the engines folder.
#pragma once

#include <optional>
#include <string>

namespace zv {

// The name with every "\" turned into "/".
std::string HostFileName(const std::string& name);

// The host path of an existing file or folder whose name matches `name`:
// the exact spelling first, else, folder by folder, an entry that differs
// only in letter case. Nothing when there is none (or the name is empty).
std::optional<std::string> FindFileIgnoringCase(const std::string& name);

}  // namespace zv
