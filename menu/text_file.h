#pragma once
// Reading the small text files of the menu system (menu files and the list
// files their lists name) from the game folder.

#include <string>
#include <vector>

// The lines of a text file (found in any letter case), each without its line
// end (text/text.h SplitLines); a UTF-8 byte order mark at the start is
// dropped. Throws MenuFileError naming the file when it cannot be read.
std::vector<std::string> ReadTextLines(const std::string& name);
