// The folder the game works in: its game folder when it may write there,
// else the player's state folder with links to the game's files, and a
// clear error when it can write nowhere.
#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "install_fixture.h"
#include "platform/log_file.h"
#include "platform/user_folders.h"
#include "shell/game_folder.h"

namespace fs = std::filesystem;

namespace {

void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Environment variables set (or unset, for no value) while it lives.
class Environment {
 public:
  void Set(const char* name, std::optional<std::string> value) {
    const char* old = std::getenv(name);
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    Put(name, value);
  }
  ~Environment() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) Put(it->first, it->second);
  }

 private:
  static void Put(const char* name, const std::optional<std::string>& value) {
    if (value) setenv(name, value->c_str(), 1);
    else unsetenv(name);
  }
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// What `check` gives, or "error: " and the message of what it threw.
std::string Outcome(const std::function<std::string()>& check) {
  try {
    return check();
  } catch (const std::exception& e) {
    return std::string("error: ") + e.what();
  }
}

// Outcome of `check` for a player without privileges: the tests may run as
// root, who may write anywhere, so then it runs in a child process as the
// user "nobody".
std::string AsPlayer(const std::function<std::string()>& check) {
  if (geteuid() != 0) return Outcome(check);
  int channel[2];
  if (pipe(channel) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    const passwd* nobody = getpwnam("nobody");
    const uid_t user = nobody ? nobody->pw_uid : 65534;
    const gid_t group = nobody ? nobody->pw_gid : 65534;
    std::string result = "cannot become nobody";
    if (setgroups(0, nullptr) == 0 && setgid(group) == 0 && setuid(user) == 0) result = Outcome(check);
    if (write(channel[1], result.data(), result.size()) < 0) _exit(1);
    _exit(0);
  }
  close(channel[1]);
  std::string result;
  char buffer[512];
  for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) result.append(buffer, n);
  close(channel[0]);
  waitpid(child, nullptr, 0);
  return result;
}

class WorkFolderTest : public ::testing::Test {
 protected:
  WorkFolderTest() {
    fs::create_directories(game / "engines");
    Write(game / "menu_main.txw", "main menu");
    Write(game / "engines.txt", "standard\n");
    Write(game / "engines/standard", "program");
    Write(game / "engines/stockfish.uci", "name=Stockfish");
    // What runs leave in a game folder; never linked.
    for (const char* name : kWritten) Write(game / name, "earlier run");
    // Folders a player without privileges may make folders in.
    for (const fs::path& folder : {state, home}) {
      fs::create_directories(folder);
      fs::permissions(folder, fs::perms::all);
    }
    environment.Set("XDG_STATE_HOME", state.string());
    environment.Set("HOME", home.string());
  }
  ~WorkFolderTest() override { fs::current_path(previous); }

  static constexpr const char* kWritten[] = {"test.txt", "test.old.txt", "eng_io.dat", "eng_in_1.dat",
                                              "eng_out_-1.dat", "menu_AdvancedWhiteEngineOptions.txw",
                                              "engines/test1.txt", "engines/test-1.old.txt"};

  void MarkInstalled() { Write(game / kInstalledMark, "installed"); }
  static bool Present(const fs::path& entry) { return fs::exists(fs::symlink_status(entry)); }

  const fs::path previous = fs::current_path();
  TempTree tree;
  const fs::path game = tree.Path() / "game";
  const fs::path state = tree.Path() / "state";
  const fs::path home = tree.Path() / "home";
  const fs::path work = state / "zorvane";
  Environment environment;
};

}  // namespace

TEST_F(WorkFolderTest, AWritableGameFolderIsWorkedInItself) {
  EnterGameFolder(game.string());
  EXPECT_EQ(fs::current_path(), fs::canonical(game));
  EXPECT_FALSE(Present(work));
}

TEST_F(WorkFolderTest, AnInstalledCopyIsWorkedInThroughLinksFromTheStateFolder) {
  MarkInstalled();
  EnterGameFolder(game.string());
  EXPECT_EQ(fs::current_path(), work);
  EXPECT_EQ(fs::status(work).permissions(), fs::perms::owner_all);
  // The game finds its data under the usual names, an engine program the
  // shared files from its folder "engines".
  EXPECT_TRUE(fs::is_symlink("menu_main.txw"));
  EXPECT_EQ(FileText("menu_main.txw"), "main menu");
  EXPECT_TRUE(fs::is_directory("engines") && !fs::is_symlink("engines"));
  EXPECT_EQ(FileText("engines/stockfish.uci"), "name=Stockfish");
  EXPECT_EQ(FileText("engines/../engines.txt"), "standard\n");
  for (const char* name : kWritten) EXPECT_FALSE(Present(work / name)) << name;
  EXPECT_FALSE(Present(work / kInstalledMark));
  // What the game writes stays in the work folder.
  zv::LogFile log;
  ASSERT_TRUE(log.Open("test.txt")) << log.Error();
  log.Write("Start");
  log.Close();
  EXPECT_NE(FileText(work / "test.txt").find("Start"), std::string::npos);
  EXPECT_EQ(FileText(game / "test.txt"), "earlier run");
}

TEST_F(WorkFolderTest, LinksAreMadeAnewAtEachStartAndThePlayersFilesKept) {
  MarkInstalled();
  LinkGameFiles(game.string(), WorkFolder(game.string()));
  Write(work / "notes.txt", "mine");
  Write(work / "eng_io.dat", "written by the game");
  // An upgrade in another place: a file gone, one new, a new engine.
  const fs::path upgraded = tree.Path() / "upgraded";
  fs::rename(game, upgraded);
  fs::remove(upgraded / "menu_main.txw");
  Write(upgraded / "menu_new.txw", "new menu");
  Write(upgraded / "engines/kelvar", "program");

  LinkGameFiles(upgraded.string(), WorkFolder(upgraded.string()));
  EXPECT_FALSE(Present(work / "menu_main.txw"));
  EXPECT_EQ(fs::read_symlink(work / "menu_new.txw"), upgraded / "menu_new.txw");
  EXPECT_EQ(fs::read_symlink(work / "engines.txt"), upgraded / "engines.txt");
  EXPECT_EQ(fs::read_symlink(work / "engines/kelvar"), upgraded / "engines/kelvar");
  EXPECT_EQ(FileText(work / "notes.txt"), "mine");
  EXPECT_EQ(FileText(work / "eng_io.dat"), "written by the game");
}

TEST_F(WorkFolderTest, AGameFolderThePlayerMayNotWriteIsWorkedInFromTheStateFolder) {
  SetReadOnly(game, true);
  const std::string refused = (game / "new.txt").string();
  const std::string outcome = AsPlayer([&] {
    const std::string folder = WorkFolder(game.string());
    LinkGameFiles(game.string(), folder);
    // A file that cannot be made there is reported with the real reason.
    zv::RecordFile file;
    file.Open(refused, 1);
    return folder + " | " + file.Error() + " | " + (fs::is_symlink(work / "menu_main.txw") ? "linked" : "");
  });
  EXPECT_EQ(outcome, work.string() + " | cannot open file \"" + refused + "\": Permission denied | linked");
}

TEST_F(WorkFolderTest, NoFolderToWriteInIsAnErrorNamingTheFoldersAndTheReason) {
  MarkInstalled();
  Write(tree.Path() / "file", "");
  fs::create_directories(tree.Path() / "locked");
  fs::permissions(tree.Path() / "locked", fs::perms(0555));
  const std::string installed = fs::canonical(game).string() + " (it is an installed copy)";
  struct Case {
    std::optional<std::string> stateHome, home;
    std::string message;
  } cases[] = {
      {(tree.Path() / "file").string(), home.string(),
       installed + " nor in " + (tree.Path() / "file/zorvane").string() + ": Not a directory"},
      {(tree.Path() / "locked").string(), home.string(),
       installed + " nor in " + (tree.Path() / "locked/zorvane").string() + ": Permission denied"},
      {std::nullopt, std::nullopt, installed + ", and no folder of its own is known: set HOME or XDG_STATE_HOME"},
  };
  for (const Case& c : cases) {
    Environment environment;
    environment.Set("XDG_STATE_HOME", c.stateHome);
    environment.Set("HOME", c.home);
    EXPECT_EQ(AsPlayer([&] { return WorkFolder(game.string()); }),
              "error: the game cannot write in its folder " + c.message);
  }
}

TEST_F(WorkFolderTest, TheStateFolderIsXdgStateHomesElseOneInTheHomeFolder) {
  const std::string fallback = home.string() + "/.local/state/zorvane";
  const std::pair<std::optional<std::string>, std::string> cases[] = {
      {state.string(), work.string()},
      {state.string() + "/", work.string()},
      {std::nullopt, fallback},
      {"", fallback},
      {"relative/state", fallback},  // not absolute: ignored
  };
  for (const auto& [stateHome, expected] : cases) {
    Environment environment;
    environment.Set("XDG_STATE_HOME", stateHome);
    EXPECT_EQ(zv::UserStateFolder(), expected) << stateHome.value_or("(unset)");
  }
  {
    Environment environment;
    environment.Set("XDG_STATE_HOME", std::nullopt);
    environment.Set("HOME", "/");
    EXPECT_EQ(zv::UserStateFolder(), "/.local/state/zorvane");
  }
  // Made with the folders above it, each for its owner only.
  Environment environment;
  environment.Set("XDG_STATE_HOME", std::nullopt);
  EXPECT_EQ(zv::MakeUserFolder(fallback), "");
  EXPECT_TRUE(fs::is_directory(fallback));
  EXPECT_EQ(fs::status(home / ".local").permissions(), fs::perms::owner_all);
}
