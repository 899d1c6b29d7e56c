#include "shell/game_folder.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <system_error>

#include "chess/protocol.h"
#include "platform/user_folders.h"
#include "text/text.h"

namespace fs = std::filesystem;

namespace {

// Whether `name` (in lower case) begins with `start` and ends with `end`.
bool Framed(const std::string& name, const std::string& start, const std::string& end) {
  return name.size() >= start.size() + end.size() && name.compare(0, start.size(), start) == 0 &&
         name.compare(name.size() - end.size(), end.size(), end) == 0;
}

// Why the game may not write in its game folder; "" when it may.
std::string NotWritable(const fs::path& game) {
  std::error_code error;
  if (fs::exists(game / kInstalledMark, error)) return "it is an installed copy";
  if (access(game.c_str(), W_OK) != 0) return std::strerror(errno);
  const fs::path engines = game / zv::protocol::kEngineFolder;
  if (fs::is_directory(engines, error) && access(engines.c_str(), W_OK) != 0)
    return engines.string() + ": " + std::strerror(errno);
  return "";
}

// Puts a link at `link` to `target`, unless one is there already or the
// place holds a file that is no link. The link is made under a passing name
// and renamed into place, so a game starting beside this one never finds
// the name missing.
void PlaceLink(const fs::path& target, const fs::path& link) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(link, error);
  if (fs::is_symlink(status)) {
    if (fs::read_symlink(link, error) == target) return;
  } else if (fs::exists(status)) {
    return;
  }
  fs::path passing = link;
  passing += ".link-" + std::to_string(getpid());
  fs::remove(passing, error);
  fs::create_symlink(target, passing, error);
  if (!error) fs::rename(passing, link, error);
  if (error) {
    std::error_code ignored;
    fs::remove(passing, ignored);
    throw std::runtime_error(link.string() + ": cannot link to the game's file: " + error.message());
  }
}

// Links `to`'s entries to `from`'s; the engines folder (`top` only) becomes
// a folder of its own. Links that no longer name an entry of `from` go.
void LinkEntries(const fs::path& from, const fs::path& to, bool top) {
  std::set<std::string> linked;
  std::error_code error;
  for (fs::directory_iterator entry(from, error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (IsWrittenFile(name) || (top && name == kInstalledMark)) continue;
    linked.insert(name);
    std::error_code kind;
    if (top && name == zv::protocol::kEngineFolder && entry->is_directory(kind)) {
      const fs::path engines = to / name;
      std::error_code made;
      if (fs::is_symlink(fs::symlink_status(engines, made))) fs::remove(engines, made);
      fs::create_directory(engines, made);
      if (made) throw std::runtime_error(engines.string() + ": cannot make the engines folder: " + made.message());
      LinkEntries(entry->path(), engines, false);
    } else {
      PlaceLink(entry->path(), to / name);
    }
  }
  if (error) throw std::runtime_error(from.string() + ": cannot read the game folder: " + error.message());
  for (fs::directory_iterator entry(to, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code ignored;
    if (entry->is_symlink(ignored) && !linked.count(entry->path().filename().string()))
      fs::remove(entry->path(), ignored);
  }
}

fs::path GameFolderPath(const std::string& gameFolder) {
  std::error_code error;
  fs::path game = fs::canonical(gameFolder, error);
  if (!error && !fs::is_directory(game)) error = std::make_error_code(std::errc::not_a_directory);
  if (error) throw std::runtime_error(gameFolder + ": cannot enter the game folder: " + error.message());
  return game;
}

}  // namespace

std::string ProgramFolder() {
  std::error_code error;
  fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) return ".";
  return program.parent_path().string();
}

bool IsWrittenFile(const std::string& name) {
  const std::string lower = zv::LowerText(name);
  return Framed(lower, "test", ".txt") || Framed(lower, "eng_", ".dat") ||
         Framed(lower, "menu_advanced", "engineoptions.txw");
}

std::string WorkFolder(const std::string& gameFolder) {
  const fs::path game = GameFolderPath(gameFolder);
  const std::string why = NotWritable(game);
  if (why.empty()) return game.string();
  const std::string state = zv::UserStateFolder();
  const std::string reason = "the game cannot write in its folder " + game.string() + " (" + why + ")";
  if (state.empty())
    throw std::runtime_error(reason + ", and no folder of its own is known: set HOME or XDG_STATE_HOME");
  const std::string trouble = zv::MakeUserFolder(state);
  if (!trouble.empty()) throw std::runtime_error(reason + " nor in " + state + ": " + trouble);
  return state;
}

void LinkGameFiles(const std::string& gameFolder, const std::string& workFolder) {
  std::error_code error;
  if (fs::equivalent(gameFolder, workFolder, error)) return;
  LinkEntries(GameFolderPath(gameFolder), workFolder, true);
}

void EnterGameFolder(const std::string& gameFolder) {
  const std::string work = WorkFolder(gameFolder);
  LinkGameFiles(gameFolder, work);
  std::error_code error;
  fs::current_path(work, error);
  if (error) throw std::runtime_error(work + ": cannot enter the game's folder: " + error.message());
}
