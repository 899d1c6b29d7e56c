/*
 * Starts the game binary with no usable display and checks that it ends by itself within five
 * seconds with status 1. It also checks that it writes a message about the missing display to its
 * log. ScopedEnvironment changes DISPLAY and WAYLAND_DISPLAY only for one case and restores the
 * earlier values when the case ends. Each case uses a fresh temporary game folder, which is
 * removed at the end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>

#include "platform/process.h"

namespace {

// Sets an environment variable (or removes it, for nothing) for one scope.
class ScopedEnvironment {
 public:
  // The old value is saved before anything changes; an empty optional removes the variable instead
  // of setting it.
  ScopedEnvironment(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value->c_str(), 1);
    else unsetenv(name);
  }
  // Restores the saved value, or removes the variable if it was absent before.
  ~ScopedEnvironment() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the string literals used here
  // do.
  const char* name_;
  std::optional<std::string> old_;
};

// An unopened file yields an empty string, so a missing log makes the find check fail instead of
// throwing.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

// Without a display the game must not run unseen: it stops at once with
// status 1 and says why, in its log as on standard error.
TEST(NoDisplay, TheGameStopsWithinFiveSecondsAndSaysSo) {
  struct Case {
    const char* what;
    std::optional<std::string> display;
  };
  const Case cases[] = {{"DISPLAY unset", std::nullopt},
                        {"DISPLAY naming no server", ":4711"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // mkdtemp rewrites the XXXXXX in place, which needs a writable array, and each case gets its
    // own folder.
    char pattern[] = "/tmp/zv_nodisplay_XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    ScopedEnvironment display("DISPLAY", c.display);
    // Removed as well, so the game cannot reach a Wayland display instead.
    ScopedEnvironment wayland("WAYLAND_DISPLAY", std::nullopt);
    std::string error;
    const auto start = std::chrono::steady_clock::now();
    zv::Process game = zv::Process::Start(std::string(ZV_GAME_DIR) + "/zorvane",
                                          {"--game-dir", folder.string()}, "", &error);
    ASSERT_TRUE(game.Started()) << error;
    const bool ended = game.WaitFor(5.0);
    // Killed on timeout so a hung game does not outlive the test.
    if (!ended) game.Kill();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(ended) << "still running after 5 s";
    EXPECT_EQ(game.ExitStatus(), 1);
    EXPECT_LT(seconds, 5.0);
    // The log is written into the folder passed with --game-dir.
    EXPECT_NE(ReadAll(folder / "test.txt").find("no display to show the game on"),
              std::string::npos);
    std::filesystem::remove_all(folder);
  }
}

}  // namespace
