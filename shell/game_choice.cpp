/*
 * Lists the games of PGN files for the player to choose from and reads the chosen one back.
 * GamesInFolder gathers a folder's ".pgn" files in name order and passes each to GamesInFile,
 * which lists every game by its number in the file and labels it through GameChoiceLabel and
 * PlayersOf. LoadChosenGame later rereads the whole file and returns either that game's record or
 * the first error reported for that same game number.
 */
#include "shell/game_choice.h"

#include <algorithm>
#include <filesystem>

#include "chess/pgn.h"
#include "text/text.h"

namespace {

// "Anderssen, Adolf" -> "Anderssen"; "?" and "" -> "".
std::string Surname(const std::string& name) {
  if (name == "?") return {};
  // Without a comma find gives npos and the whole name stays, so "Kieseritzky" is kept as it is.
  return name.substr(0, name.find(','));
}

// The text of a tag, "" when unknown ("?", "????.??.??").
std::string Known(const zv::GameTags& tags, const char* name) {
  std::string value = tags.Get(name);
  // An empty value also finds nothing outside "?." and so stays "".
  if (value.find_first_not_of("?.") == std::string::npos) return {};
  return value;
}

}  // namespace

std::string PlayersOf(const zv::GameTags& tags) {
  const std::string white = Surname(tags.Get("White")), black = Surname(tags.Get("Black"));
  if (white.empty() && black.empty()) return {};
  return (white.empty() ? "?" : white) + " - " + (black.empty() ? "?" : black);
}

std::string GameChoiceLabel(const zv::GameTags& tags, int number) {
  std::vector<std::string> parts;
  if (std::string players = PlayersOf(tags); !players.empty()) parts.push_back(players);
  // "Casual game (the Immortal Game)": the name in brackets says more than
  // the kind of game before it.
  std::string event = Known(tags, "Event");
  // "Casual game (the Immortal Game)" has '(' at 12 and length 31, so this takes 31 - 12 - 2 = 17
  // characters from 13: "the Immortal Game".
  if (const auto open = event.find('('); open != std::string::npos && event.back() == ')')
    event = event.substr(open + 1, event.size() - open - 2);
  if (!event.empty()) parts.push_back(event);
  const std::string date = Known(tags, "Date");
  const std::string year = date.substr(0, date.find('.'));
  if (!year.empty() && year.find('?') == std::string::npos) parts.push_back(year);
  if (parts.empty()) return "Game " + std::to_string(number);
  std::string label = parts[0];
  for (size_t i = 1; i < parts.size(); ++i) label += ", " + parts[i];
  return label;
}

std::vector<GameChoiceEntry> GamesInFile(const std::string& file, std::string& error) {
  std::string text;
  if (!zv::ReadPgnFile(file, text)) {
    error = file + ": cannot be read";
    return {};
  }
  std::vector<GameChoiceEntry> entries;
  for (const zv::PgnGameEntry& game : zv::ListPgnGames(text))
    entries.push_back({file, game.number, GameChoiceLabel(game.tags, game.number)});
  // A readable file with games leaves `error` untouched.
  if (entries.empty()) error = file + ": holds no game";
  return entries;
}

std::vector<GameChoiceEntry> GamesInFolder(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    // The extension is compared in lower case, so ".PGN" counts too; a missing folder sets `ec`
    // and the loop lists nothing.
    if (zv::LowerText(entry.path().extension().string()) == ".pgn" && entry.is_regular_file(ec)) files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  std::vector<GameChoiceEntry> entries;
  for (const std::string& file : files) {
    std::string error;
    // Each file's error is dropped, so an unreadable file only lacks its entries.
    for (GameChoiceEntry& entry : GamesInFile(file, error)) entries.push_back(std::move(entry));
  }
  return entries;
}

LoadedGame LoadChosenGame(const std::string& file, int number) {
  LoadedGame loaded;
  std::string text;
  if (!zv::ReadPgnFile(file, text)) {
    loaded.Error = file + ": cannot be read";
    return loaded;
  }
  zv::PgnImport import = zv::ReadPgn(text, file, zv::RuleSet::Standard);
  for (const zv::PgnError& error : import.errors)
    if (error.game == number) {
      loaded.Error = error.Message();
      return loaded;
    }
  for (zv::PgnGame& game : import.games)
    if (game.number == number) {
      loaded.Game = std::move(game.record);
      return loaded;
    }
  loaded.Error = file + ": there is no game " + std::to_string(number);
  return loaded;
}
