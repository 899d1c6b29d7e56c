#pragma once
// Reading the small text files of the menu system (menu files and the list
// files their lists name) from the game folder.

#include <optional>
#include <string>
#include <vector>

// The name under which `name` exists in its folder (the current folder for a
// bare name), matching letters without regard to case: the game asks for
// "menu_advancedwhiteengineoptions.txw" while an engine program writes
// "menu_AdvancedWhiteEngineOptions.txw". An exact match wins; no match gives
// nothing.
std::optional<std::string> FindFileIgnoringCase(const std::string& name);

// The lines of a text file, each without its line end (LF or CR LF); a last
// line without a line end counts, an empty file has no lines, and a UTF-8
// byte order mark at the start is dropped. Throws
// MenuFileError naming the file when it cannot be opened.
std::vector<std::string> ReadTextLines(const std::string& name);
