// The player's own folders, after the XDG base directory rules: settings
// under $XDG_CONFIG_HOME, saved games under $XDG_DATA_HOME, logs and other
// state under $XDG_STATE_HOME, each in a subfolder "zorvane". A variable that
// is unset, empty or not an absolute path is ignored and the folder under
// the home folder is taken instead (~/.config, ~/.local/share,
// ~/.local/state).
#pragma once

#include <string>

namespace zv {

// `variable`'s folder (or $HOME/`underHome`) + "/zorvane"; "" when neither
// the variable nor HOME gives an absolute path.
std::string UserFolder(const char* variable, const char* underHome);

// $XDG_STATE_HOME/zorvane, else ~/.local/state/zorvane.
inline std::string UserStateFolder() { return UserFolder("XDG_STATE_HOME", ".local/state"); }

// Creates `folder` with the missing folders above it, each new one readable
// by its owner only (mode 0700), and checks that files can be made in it.
// "" on success, else the system's reason (with the folder it concerns when
// that is one above `folder`).
std::string MakeUserFolder(const std::string& folder);

}  // namespace zv
