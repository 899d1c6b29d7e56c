#include "platform/process.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <mutex>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace zv {
namespace {

// Children whose Process object went away while they still ran.
std::mutex detachedMutex;
std::vector<int> detachedChildren;

int StatusFromWait(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

// The path under which exec finds `program` after the change of folder.
// A bare name would otherwise be looked up nowhere; "./" makes it relative to
// the working folder like any other relative path.
std::string SpawnPath(const std::string& program) {
  if (program.find('/') != std::string::npos) return program;
  return "./" + program;
}

std::string CheckProgram(const std::string& program, const std::string& workingFolder) {
  std::string path = program;
  if (!program.empty() && program[0] != '/' && !workingFolder.empty())
    path = workingFolder + "/" + program;
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return path + ": " + std::strerror(errno);
  if (!S_ISREG(info.st_mode)) return path + ": not a program file";
  if (access(path.c_str(), X_OK) != 0) return path + ": " + std::strerror(errno);
  return "";
}

}  // namespace

Process::Process(Process&& other) noexcept
    : id_(other.id_), ended_(other.ended_), exitStatus_(other.exitStatus_) {
  other.id_ = 0;
}

Process& Process::operator=(Process&& other) noexcept {
  if (this != &other) {
    Forget();
    id_ = other.id_;
    ended_ = other.ended_;
    exitStatus_ = other.exitStatus_;
    other.id_ = 0;
  }
  return *this;
}

Process::~Process() { Forget(); }

void Process::Forget() {
  if (id_ > 0 && !ended_ && !Reap(false)) {
    std::lock_guard<std::mutex> lock(detachedMutex);
    detachedChildren.push_back(id_);
  }
  id_ = 0;
  ended_ = false;
  exitStatus_ = -1;
}

Process Process::Start(const std::string& program,
                       const std::vector<std::string>& arguments,
                       const std::string& workingFolder, std::string* error) {
  ReapFinishedChildren();
  Process process;
  std::string problem = CheckProgram(program, workingFolder);
  if (!problem.empty()) {
    if (error) *error = "cannot start " + problem;
    return process;
  }
  std::string path = SpawnPath(program);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!workingFolder.empty())
    posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
  pid_t id = 0;
  int result = posix_spawn(&id, path.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (result != 0) {
    if (error) *error = "cannot start " + program + " in \"" + workingFolder + "\": " + std::strerror(result);
    return process;
  }
  process.id_ = id;
  return process;
}

bool Process::Reap(bool block) {
  if (id_ <= 0 || ended_) return true;
  int status = 0;
  pid_t done;
  do {
    done = waitpid(id_, &status, block ? 0 : WNOHANG);
  } while (done < 0 && errno == EINTR);
  if (done == id_) {
    ended_ = true;
    exitStatus_ = StatusFromWait(status);
    return true;
  }
  if (done < 0) {  // not our child any more (reaped elsewhere)
    ended_ = true;
    return true;
  }
  return false;
}

bool Process::IsRunning() { return id_ > 0 && !Reap(false); }

bool Process::WaitFor(double seconds) {
  auto deadline = std::chrono::steady_clock::now() +
                  std::chrono::duration<double>(seconds);
  while (!Reap(false)) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

void Process::Wait() { Reap(true); }

void Process::Kill() {
  if (id_ <= 0 || ended_) return;
  kill(id_, SIGKILL);
  Reap(true);
}

void ReapFinishedChildren() {
  std::lock_guard<std::mutex> lock(detachedMutex);
  for (size_t i = 0; i < detachedChildren.size();) {
    int status = 0;
    pid_t done = waitpid(detachedChildren[i], &status, WNOHANG);
    if (done == detachedChildren[i] || done < 0) {
      detachedChildren[i] = detachedChildren.back();
      detachedChildren.pop_back();
    } else {
      ++i;
    }
  }
}

}  // namespace zv
