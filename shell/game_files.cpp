/*
 * Keeps the player's games as PGN files under the data folder. KeepCurrent overwrites
 * "current.pgn" and Save adds a new time-stamped file under "saved/"; both render the game with
 * PgnOf and write it through WriteReplacing. ContinuableGame and SavedGames read files back
 * through Load, which picks the rule set from the first game's "Rules" tag before parsing. With an
 * empty folder every instance method returns an error text, nothing, or an empty list.
 */
#include "shell/game_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "chess/pgn.h"
#include "platform/user_folders.h"

namespace fs = std::filesystem;

namespace {

const char kRulesTag[] = "Rules";

std::string TimeText(std::time_t when, const char* format) {
  std::tm parts{};
  localtime_r(&when, &parts);
  char text[64];
  // strftime gives 0 when the text does not fit the 64 bytes, and then "" is returned.
  return std::strftime(text, sizeof text, format, &parts) ? std::string(text) : std::string();
}

// Writes `text` to `path` through a temporary file beside it and a rename;
// "" when done, else why not (and the old file stays).
std::string WriteReplacing(const fs::path& path, const std::string& text) {
  const std::string made = zv::MakeUserFolder(path.parent_path().string());
  if (!made.empty()) return made;
  // The temporary file lies in the same folder as the target, so the rename stays within one
  // folder.
  const fs::path temporary = path.string() + ".tmp";
  {
    // The stream is closed at the end of this block, before the rename.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    // A failed open, write or flush all show here, and the partial temporary file is removed.
    if (!out) {
      std::error_code ignored;
      fs::remove(temporary, ignored);
      return "cannot write " + temporary.string();
    }
  }
  std::error_code error;
  fs::rename(temporary, path, error);
  if (error) {
    fs::remove(temporary, error);
    return "cannot write " + path.string() + ": " + error.message();
  }
  return "";
}

std::optional<std::string> ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::string GameFiles::CurrentPath() const { return folder_.empty() ? "" : folder_ + "/current.pgn"; }

std::string GameFiles::SavedFolder() const { return folder_.empty() ? "" : folder_ + "/saved"; }

std::string GameFiles::PgnOf(const zv::GameRecord& game, std::time_t now) {
  // Tags are added to a copy, so the caller's record keeps its own.
  zv::GameRecord copy = game;
  zv::GameTags& tags = copy.Tags();
  if (!tags.Has("Event")) tags.Set("Event", "Zorvane game");
  if (!tags.Has("Site")) tags.Set("Site", "Zorvane");
  if (!tags.Has("Date")) tags.Set("Date", TimeText(now, "%Y.%m.%d"));
  if (!tags.Has("Round")) tags.Set("Round", "-");
  // Unlike the tags above, which are only filled in when missing, the rules tag is always
  // overwritten.
  tags.Set(kRulesTag, game.Rules() == zv::RuleSet::Standard ? "standard" : "own");
  return zv::WritePgn(copy);
}

std::string GameFiles::KeepCurrent(const zv::GameRecord& game) const {
  if (folder_.empty()) return "no folder for the player's games";
  return WriteReplacing(CurrentPath(), PgnOf(game, std::time(nullptr)));
}

std::optional<zv::GameRecord> GameFiles::ContinuableGame() const {
  if (folder_.empty()) return std::nullopt;
  std::error_code error;
  // A missing file is no game to continue rather than an error.
  if (!fs::is_regular_file(CurrentPath(), error)) return std::nullopt;
  GameFileRead loaded = Load(CurrentPath());
  // Read errors are dropped here; a game without plies or one already over is not offered.
  if (!loaded.Game || loaded.Game->Plies() == 0 || loaded.Game->IsOver()) return std::nullopt;
  return loaded.Game;
}

std::string GameFiles::Save(const zv::GameRecord& game, std::time_t now, std::string& error) const {
  if (folder_.empty()) {
    error = "no folder for the player's games";
    return "";
  }
  std::string path = SavedFolder() + "/" + TimeText(now, "%Y-%m-%d_%H-%M-%S") + ".pgn";
  // Two saves within one second keep both games.
  for (int n = 2; fs::exists(path); ++n)
    path = SavedFolder() + "/" + TimeText(now, "%Y-%m-%d_%H-%M-%S") + "_" + std::to_string(n) + ".pgn";
  error = WriteReplacing(path, PgnOf(game, now));
  return error.empty() ? path : "";
}

std::vector<SavedGameEntry> GameFiles::SavedGames() const {
  std::vector<SavedGameEntry> games;
  if (folder_.empty()) return games;
  std::error_code error;
  std::vector<fs::path> files;
  // A missing "saved" folder sets `error`, so the loop lists nothing.
  for (fs::directory_iterator it(SavedFolder(), error), end; !error && it != end; it.increment(error))
    if (it->path().extension() == ".pgn" && it->is_regular_file(error)) files.push_back(it->path());
  // The names begin with the date and time saved: newest first is the
  // names in falling order.
  std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
    // "..._14-05-09_2" sorts above "..._14-05-09", so the later of two saves in one second comes
    // first.
    return a.filename().string() > b.filename().string();
  });
  for (const fs::path& file : files) {
    const std::string stem = file.stem().string();
    // "2026-12-13_14-05-09" is shown as "2026-12-13 14:05".
    std::string title = stem;
    // "2026-12-13_14-05-09": characters 11-12 are "14" and 14-15 are "05".
    if (stem.size() >= 16 && stem[10] == '_')
      title = stem.substr(0, 10) + " " + stem.substr(11, 2) + ":" + stem.substr(14, 2);
    const GameFileRead loaded = Load(file.string());
    if (!loaded.Game) {
      title += "  (cannot be read)";
    } else {
      const zv::GameTags& tags = loaded.Game->Tags();
      const std::string white = tags.Get("White"), black = tags.Get("Black");
      if (!white.empty() && white != "?" && !black.empty() && black != "?") title += "  " + white + " - " + black;
      // 23 plies give (23 + 1) / 2 = 12 moves; a single ply counts as 1 move.
      const int moves = (loaded.Game->Plies() + 1) / 2;
      title += "  " + std::to_string(moves) + (moves == 1 ? " move" : " moves");
      title += loaded.Game->IsOver() ? ", " + loaded.Game->ResultText() : ", unfinished";
    }
    games.push_back({file.string(), title});
  }
  return games;
}

GameFileRead GameFiles::Load(const std::string& path) {
  GameFileRead loaded;
  const std::string name = fs::path(path).filename().string();
  const std::optional<std::string> text = ReadWhole(path);
  if (!text) {
    loaded.Error = name + ": cannot be read";
    return loaded;
  }
  const std::vector<zv::PgnGameEntry> entries = zv::ListPgnGames(*text);
  // The rules are taken from the first game's tags before the parse, since ReadPgn needs them; any
  // value but "own" means standard.
  const zv::RuleSet rules = !entries.empty() && entries.front().tags.Get(kRulesTag) == "own"
                                ? zv::RuleSet::Own
                                : zv::RuleSet::Standard;
  zv::PgnImport import = zv::ReadPgn(*text, name, rules);
  // The first game of the file, or what stopped it.
  if (!import.errors.empty() && (import.games.empty() || import.errors.front().game < import.games.front().number)) {
    loaded.Error = import.errors.front().Message();
  } else if (import.games.empty()) {
    loaded.Error = name + ": holds no game";
  } else {
    loaded.Game = std::move(import.games.front().record);
  }
  return loaded;
}
