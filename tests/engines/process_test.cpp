// Starting child programs directly, in a working folder, and watching them.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <poll.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/process.h"
#include "tests/engines/game_side.h"

namespace zv {
namespace {

// Each test gets a fresh temporary folder, removed afterwards. Read returns "" for a missing file.
class ProcessTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "zorvane-process-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::string Read(const std::string& name) {
    std::ifstream in(folder_ + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::string folder_;
};

// Arguments arrive as they are: no shell sees them, so nothing in them runs.
TEST_F(ProcessTest, PassesArgumentsVerbatimInTheWorkingFolder) {
  // If any shell parsed this argument, ';' and "$(…)" would each create a file in the folder.
  const std::string hostile = "; touch injected $(touch injected2)";
  // "sh" becomes $0 and the test string becomes $1. printf %s adds no newline, so the file must
  // equal the string exactly.
  Process child = Process::Start("/bin/sh", {"-c", "pwd > folder.txt; printf %s \"$1\" > argument.txt", "sh", hostile},
                                 folder_);
  ASSERT_TRUE(child.Started());
  child.Wait();
  EXPECT_EQ(child.ExitStatus(), 0);
  // pwd ends with a newline. canonical resolves any symbolic links in the temporary path before
  // the comparison.
  EXPECT_EQ(Read("folder.txt"), std::filesystem::canonical(folder_).string() + "\n");
  EXPECT_EQ(Read("argument.txt"), hostile);
  EXPECT_FALSE(std::filesystem::exists(folder_ + "/injected"));
  EXPECT_FALSE(std::filesystem::exists(folder_ + "/injected2"));
}

TEST_F(ProcessTest, RelativeProgramIsFoundInTheWorkingFolder) {
  { std::ofstream(folder_ + "/program") << "#!/bin/sh\nexit 7\n"; }
  std::filesystem::permissions(folder_ + "/program", std::filesystem::perms::owner_all);
  // "program" has no '/', and it is expected to be found in the working folder.
  Process child = Process::Start("program", {}, folder_);
  ASSERT_TRUE(child.Started());
  EXPECT_TRUE(child.WaitFor(10));
  // The script's exit code 7 comes back through ExitStatus.
  EXPECT_EQ(child.ExitStatus(), 7);
}

TEST_F(ProcessTest, MissingProgramIsReportedByName) {
  std::string error;
  // The failure shows at Start, with the name in the error text, and no process is left running.
  Process child = Process::Start("nothing-here", {}, folder_, &error);
  EXPECT_FALSE(child.Started());
  EXPECT_NE(error.find("nothing-here"), std::string::npos) << error;
  EXPECT_FALSE(child.IsRunning());
}

// A file the system cannot run is reported when it is started, by name
// and reason, not found out later.
TEST_F(ProcessTest, AFileThatCannotRunIsReported) {
  { std::ofstream(folder_ + "/notes") << "no program, just text\n"; }
  std::filesystem::permissions(folder_ + "/notes", std::filesystem::perms::owner_all);
  std::string error;
  // The file is executable but has no "#!" line, so starting it fails with ENOEXEC, whose message
  // text is checked.
  Process child = Process::Start("notes", {}, folder_, &error);
  EXPECT_FALSE(child.Started());
  EXPECT_NE(error.find("notes"), std::string::npos) << error;
  EXPECT_NE(error.find("Exec format error"), std::string::npos) << error;
}

TEST_F(ProcessTest, PipesCarryInputAndOutput) {
  ProcessOptions options;
  options.pipes = true;
  Process cat = Process::Start("/bin/cat", {}, folder_, nullptr, options);
  ASSERT_TRUE(cat.Started());
  const std::string line = "position startpos\n";
  ASSERT_EQ(write(cat.Input(), line.data(), line.size()), static_cast<ssize_t>(line.size()));
  std::string echoed;
  char bytes[64];
  pollfd output{cat.Output(), POLLIN, 0};
  // Each poll waits up to 5 s. Reads continue until the whole line has come back or the pipe ends.
  while (echoed.size() < line.size() && poll(&output, 1, 5000) > 0) {
    const ssize_t n = read(cat.Output(), bytes, sizeof bytes);
    if (n <= 0) break;
    echoed.append(bytes, static_cast<size_t>(n));
  }
  EXPECT_EQ(echoed, line);
  cat.ClosePipes();  // the end of its input ends it
  EXPECT_TRUE(cat.WaitFor(5));
  EXPECT_EQ(cat.ExitStatus(), 0);
}

// However its starter ends (SIGKILL here), a child is told and ends.
TEST_F(ProcessTest, ChildrenEndWithTheirStarter) {
  const auto started = engines::testing::StartThroughStarter("/bin/sleep", {"30"}, folder_);
  ASSERT_GT(started.program, 0);
  // The program must still be running 0.2 s after its start.
  EXPECT_FALSE(engines::testing::ProcessEnds(started.program, 0.2));
  kill(started.starter, SIGKILL);
  waitpid(started.starter, nullptr, 0);
  EXPECT_TRUE(engines::testing::ProcessEnds(started.program, 1));
}

TEST_F(ProcessTest, KillEndsARunningChild) {
  Process child = Process::Start("/bin/sleep", {"30"}, folder_);
  ASSERT_TRUE(child.Started());
  EXPECT_TRUE(child.IsRunning());
  EXPECT_FALSE(child.WaitFor(0.05));
  child.Kill();
  EXPECT_FALSE(child.IsRunning());
  // A death by SIGKILL (signal 9) is reported as 128 + 9.
  EXPECT_EQ(child.ExitStatus(), 128 + 9);
}

// A child whose Process object is gone is reaped once it has ended.
TEST_F(ProcessTest, ForgottenChildrenAreReaped) {
  int id = 0;
  {
    Process child = Process::Start("/bin/sh", {"-c", "sleep 0.1"}, folder_);
    ASSERT_TRUE(child.Started());
    id = child.Id();
  }
  bool reaped = false;
  // Up to 500 tries of 10 ms give about 5 s. ECHILD shows the id is no longer an unreaped child of
  // the test.
  for (int i = 0; i < 500 && !reaped; ++i) {
    usleep(10000);
    ReapFinishedChildren();
    reaped = waitpid(id, nullptr, WNOHANG) < 0 && errno == ECHILD;
  }
  EXPECT_TRUE(reaped);
}

}  // namespace
}  // namespace zv
