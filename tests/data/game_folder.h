#pragma once
// Access to the assembled game folder for the data checks: its path, the
// lines of its text files, and the vocabulary the game understands.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace datacheck {

std::filesystem::path GameDir();

// The lines of a text file of the game folder, without line ends; an empty
// list when the file cannot be opened.
std::vector<std::string> ReadLines(const std::filesystem::path& file);

// Menu files shipped with the game (not those the engine programs write).
std::vector<std::string> ShippedMenus();

// Command verbs the dispatcher knows, compared case-sensitively.
const std::set<std::string>& CommandVerbs();
// Setting key names (the part before the first "_"), in lower case.
const std::set<std::string>& SettingKeyNames();

// The commands of a command line as the dispatcher splits them: at blanks
// and commas, with ";" standing for a comma inside a command.
std::vector<std::string> SplitCommands(const std::string& line);

std::string Lower(std::string text);

// Size and pixel depth from a BMP file's header.
struct BmpHeader {
  int width = 0, height = 0, bits = 0;
};
BmpHeader ReadBmpHeader(const std::filesystem::path& file);

}  // namespace datacheck
