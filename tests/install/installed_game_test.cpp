// The installed game as a player gets it: `cmake --install` into a
// temporary tree, the tree made read-only, the game started from another
// folder with its own state folder; an engine program plays a move, and the
// log and every file the game and the engines wrote are in the state
// folder, none in the installation.
//
// Read-only means read-only for the game: as root (who may write anyway)
// the tree is mounted read-only in a mount namespace of the game's own
// (unshare), else the game runs as the user "nobody"; a player without
// privileges is refused by the permissions. ZV_READ_ONLY_BY=mount or user
// picks one way.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "install_fixture.h"
#include "tests/shell/e2e/game_driver.h"

namespace fs = std::filesystem;

namespace {

bool Succeeds(const std::string& command) { return std::system((command + " > /dev/null 2>&1").c_str()) == 0; }

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// The start of a command that runs what follows with `tree` read-only, or
// {} (and why in `trouble`) when this machine cannot do that.
std::vector<std::string> ReadOnlyRunner(const fs::path& tree, const fs::path& home, std::string& trouble) {
  const char* forced = std::getenv("ZV_READ_ONLY_BY");
  const std::string way = forced ? forced : "";
  if (geteuid() != 0 && way.empty()) return {"env"};  // the permissions refuse already
  const std::string t = Quoted(tree.string());
  const std::string mount = "mount --bind " + t + " " + t + " && mount -o remount,ro,bind " + t + " " + t;
  if (way != "user" && Succeeds("unshare --mount --propagation private sh -c \"" + mount + " && ! touch " + t +
                                "/probe\""))
    return {"unshare", "--mount", "--propagation", "private", "sh", "-c", mount + " && exec \"$0\" \"$@\""};
  if (way != "mount" && Succeeds("setpriv --reuid=nobody --regid=nogroup --clear-groups true")) {
    // nobody needs the display's key and folders of its own.
    const char* key = std::getenv("XAUTHORITY");
    if (key && !Succeeds("cp " + Quoted(key) + " " + Quoted((home / ".Xauthority").string()))) return {};
    if (key) setenv("XAUTHORITY", (home / ".Xauthority").c_str(), 1);
    if (!Succeeds("chown -R nobody " + Quoted(home.string()) + " " + Quoted(home.parent_path() / "state")))
      return {};
    return {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"};
  }
  trouble = "neither a read-only mount (unshare) nor another user (setpriv) is possible here";
  return {};
}

// The program's path found on the search path (the driver starts programs
// by path); the name itself when it is not there.
std::string OnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "/usr/bin:/bin";
  for (size_t start = 0, end; start <= folders.size(); start = end + 1) {
    end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    const std::string candidate = folders.substr(start, end - start) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return name;
}

bool HaveTools() {
  return std::system("command -v xdotool > /dev/null && command -v import > /dev/null") == 0;
}

}  // namespace

TEST(InstalledGame, PlaysAnEngineMoveFromAReadOnlyInstallationWritingOnlyInTheStateFolder) {
  if (!HaveTools()) GTEST_SKIP() << "xdotool or ImageMagick is missing";
  TempTree tree;
  std::string output;
  const fs::path stage = tree.Path() / "stage";
  const fs::path prefix = InstallInto(stage, output);
  ASSERT_FALSE(prefix.empty()) << output;
  const fs::path state = tree.Path() / "state", home = tree.Path() / "home";
  fs::create_directories(state);
  fs::create_directories(home);
  SetReadOnly(stage, true);
  std::string trouble;
  std::vector<std::string> command = ReadOnlyRunner(stage, home, trouble);
  if (command.empty()) GTEST_SKIP() << trouble;
  command[0] = OnPath(command[0]);
  setenv("XDG_STATE_HOME", state.c_str(), 1);
  setenv("HOME", home.c_str(), 1);
  const auto before = Snapshot(stage);

  // Started by its command from the root folder, as a desktop would.
  for (const char* word : {"/usr/local/bin/zorvane", "--windowed", "1280x720"})
    command.push_back(word[0] == '/' ? (stage.string() + word) : word);
  const fs::path work = state / "zorvane";
  const fs::path engines = fs::canonical(prefix / "lib/zorvane/engines");
  {
    GameDriver game(ZV_ARTEFACT_DIR, "installed", {command, "/", work.string(), engines.string()});
    ASSERT_TRUE(game.Start()) << "the installed game did not come up";
    ASSERT_TRUE(game.PointerTo(0, 0.97f));
    game.Key("Return");  // play
    const int from = game.LogSize();
    game.Key("Tab", 0.2);
    ASSERT_GE(game.WaitForLog("Engine.FoundMove 1", 120, from), 0);
    ASSERT_GE(game.WaitForLogStart("Move ", 60, from), 0);
    game.Sleep(2);
    game.Screenshot("engine-move");
    game.Key("Escape", 0.2);  // the cursor off
    game.Key("Escape");       // the exit menu
    float x = 0, y = 0;
    GameDriver::WidgetPoint(1.2f, 1, .15f, .32f, .7f, .14f, .5f, .5f, x, y);
    ASSERT_TRUE(game.ClickAt(x, y));
    EXPECT_EQ(game.WaitForExit(), 0);
    EXPECT_EQ(game.EnginesRunning(), 0);
    const std::vector<std::string> log = game.Log();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "Start");
    EXPECT_EQ(log.back(), "Ende");
  }

  // Everything written is in the state folder, as files of its own; the
  // installation is as it was.
  for (const char* name : {"test.txt", "eng_in_1.dat", "eng_out_1.dat", "eng_in_-1.dat", "eng_out_-1.dat",
                           "eng_io.dat", "menu_AdvancedWhiteEngineOptions.txw",
                           "menu_AdvancedBlackEngineOptions.txw", "engines/test1.txt", "engines/test-1.txt"})
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(work / name))) << name;
  EXPECT_EQ(fs::read_symlink(work / "engines/standard"), engines / "standard");
  EXPECT_TRUE(before == Snapshot(stage)) << "the game wrote into the installation";
}
