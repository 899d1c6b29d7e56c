/*
 * Gives the data checks the game folder path, the lines of its text files, fixed lists of shipped
 * menus, command verbs and setting names, a command splitter like the dispatcher's, and a BMP
 * header reader. The two sets are built on the first call and then returned by reference.
 */
#include "game_folder.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace datacheck {

// The path comes from the ZV_GAME_DIR macro, which is fixed when compiling.
std::filesystem::path GameDir() { return ZV_GAME_DIR; }

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  // Binary mode lets the '\r' of CRLF lines reach the loop, where it is dropped. If the file
  // cannot be opened, getline fails at once and the list stays empty.
  std::ifstream in(file, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> ShippedMenus() {
  return {"menu_introduction.txw", "menu_main.txw",  "menu_options.txw",
          "menu_engineoptions.txw", "menu_quickhelp.txw", "menu_exit.txw",
          "menu_matt.txw",          "menu_patt.txw",  "menu_info.txw",
          "menu_promotion.txw",     "menu_replayerror.txw",
          "menu_gamesaved.txw",     "menu_loaderror.txw"};
}

const std::set<std::string>& CommandVerbs() {
  static const std::set<std::string> verbs = {
      "ExitZorvane",     "GameMode",        "Close",         "SetMenu",
      "SetMenuInfo",     "SetReturnMenuMain", "OnReturn",    "ResetOptions",
      "ChkArmyChange",   "CloseEngines",    "OpenEngines",   "WriteAdvancedWhiteEngineOptions",
      "LoadAdvancedWhiteEngineOptions",     "WriteAdvancedBlackEngineOptions",
      "LoadAdvancedBlackEngineOptions",     "ResetGame",     "SetViewWhite",
      "SetViewBlack",    "ResetView",       "WatchChosenGame", "Promote",
      "SetViewCurrentSide", "UndoMove",     "RedoMove",      "ContinueGame",
      "SaveGame",        "LoadSavedGame"};
  return verbs;
}

const std::set<std::string>& SettingKeyNames() {
  static const std::set<std::string> keys = {
      "gamespeed",         "mousesensitivity",  "armycombinations", "whitesqr",
      "blacksqr",          "groundsqr",         "borderindex",      "usemouseforcamera",
      "usemouseformoves",  "whiteplayer",       "blackplayer",      "whiteengineindex",
      "blackengineindex",  "advancedwhiteengineoptions",
      "advancedblackengineoptions", "soundvolume", "nosound", "rules", "showmovelist",
      "showsymbols", "watchgame"};
  return keys;
}

std::vector<std::string> SplitCommands(const std::string& line) {
  std::vector<std::string> commands;
  std::string current;
  // The added blank flushes the last command. Repeated separators give no empty commands. A ';' is
  // turned into ',' only after the split is decided, so "SetMenu_a;b" stays one command,
  // "SetMenu_a,b".
  for (char c : line + " ") {
    if (c == ' ' || c == ',') {
      if (!current.empty()) commands.push_back(current);
      current.clear();
    } else {
      current += c == ';' ? ',' : c;
    }
  }
  return commands;
}

std::string Lower(std::string text) {
  // The char goes through unsigned char because std::tolower on a negative value is undefined.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

BmpHeader ReadBmpHeader(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  uint8_t h[30] = {};
  in.read(reinterpret_cast<char*>(h), sizeof h);
  // A file shorter than 30 bytes, or one without the "BM" signature, throws rather than returning
  // zeros.
  if (in.gcount() != sizeof h || h[0] != 'B' || h[1] != 'M')
    throw std::runtime_error(file.string() + ": not a BMP file");
  // Builds a little-endian 32-bit value from four header bytes.
  const auto le32 = [&](int at) {
    return int32_t(uint32_t(h[at]) | uint32_t(h[at + 1]) << 8 | uint32_t(h[at + 2]) << 16 |
                   uint32_t(h[at + 3]) << 24);
  };
  // Width is at offset 18 and height at 22. The height is taken as an absolute value because a
  // negative height marks rows stored top-down. The 16-bit bit count is at 28.
  return {le32(18), std::abs(le32(22)), h[28] | h[29] << 8};
}

}  // namespace datacheck
