#include "platform/process.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/prctl.h>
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
std::string ExecPath(const std::string& program) {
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

void CloseDescriptor(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// A pipe whose two ends close on exec and lie above the standard
// descriptors, so that moving them onto 0 and 1 in the child cannot clash.
bool MakePipe(int ends[2]) {
  if (pipe2(ends, O_CLOEXEC) != 0) return false;
  for (int i = 0; i < 2; ++i)
    if (ends[i] < 3) {
      const int moved = fcntl(ends[i], F_DUPFD_CLOEXEC, 3);
      close(ends[i]);
      ends[i] = moved;
    }
  if (ends[0] >= 0 && ends[1] >= 0) return true;
  CloseDescriptor(ends[0]);
  CloseDescriptor(ends[1]);
  return false;
}

// The child's end when it cannot run the program: errno goes to the starter.
[[noreturn]] void ReportFailure(int report) {
  const int reason = errno;
  ssize_t ignored = write(report, &reason, sizeof reason);
  (void)ignored;
  _exit(127);
}

// What the child does between fork and exec. Only calls that are safe after
// a fork of a process with several threads: no allocation, no locks. On
// failure the reason (an errno value) goes to `report` and the child ends.
[[noreturn]] void RunChild(const char* path, char* const* argv, const char* folder, int input,
                           int output, int deathSignal, pid_t starter, int report) {
  if (input >= 0 && dup2(input, STDIN_FILENO) < 0) ReportFailure(report);
  if (output >= 0 && dup2(output, STDOUT_FILENO) < 0) ReportFailure(report);
  if (folder && chdir(folder) != 0) ReportFailure(report);
  if (deathSignal != 0) {
    if (prctl(PR_SET_PDEATHSIG, deathSignal) != 0) ReportFailure(report);
    // The starter may have ended before the request was made.
    if (getppid() != starter) _exit(127);
  }
  // Start the program with the signals as a fresh process has them.
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  for (int signal : {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGCHLD, SIGALRM})
    sigaction(signal, &standard, nullptr);
  execve(path, argv, environ);
  ReportFailure(report);
}

}  // namespace

Process::Process(Process&& other) noexcept { *this = std::move(other); }

Process& Process::operator=(Process&& other) noexcept {
  if (this != &other) {
    Forget();
    id_ = other.id_;
    ended_ = other.ended_;
    exitStatus_ = other.exitStatus_;
    input_ = other.input_;
    output_ = other.output_;
    other.id_ = 0;
    other.input_ = other.output_ = -1;
  }
  return *this;
}

Process::~Process() { Forget(); }

void Process::ClosePipes() {
  CloseDescriptor(input_);
  CloseDescriptor(output_);
}

void Process::Forget() {
  ClosePipes();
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
                       const std::string& workingFolder, std::string* error,
                       const ProcessOptions& options) {
  ReapFinishedChildren();
  Process process;
  auto failed = [&](const std::string& reason) {
    if (error) *error = reason;
    return Process();
  };
  const std::string problem = CheckProgram(program, workingFolder);
  if (!problem.empty()) return failed("cannot start " + problem);

  // Everything the child needs is prepared here: after the fork it may not
  // allocate.
  const std::string path = ExecPath(program);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const char* folder = workingFolder.empty() ? nullptr : workingFolder.c_str();

  int input[2] = {-1, -1}, output[2] = {-1, -1}, report[2] = {-1, -1};
  auto closeAll = [&] {
    for (int* ends : {input, output, report}) CloseDescriptor(ends[0]), CloseDescriptor(ends[1]);
  };
  if ((options.pipes && (!MakePipe(input) || !MakePipe(output))) || !MakePipe(report)) {
    const std::string reason = std::strerror(errno);
    closeAll();
    return failed("cannot start " + program + ": " + reason);
  }

  const pid_t starter = getpid();
  const pid_t id = fork();
  if (id < 0) {
    const std::string reason = std::strerror(errno);
    closeAll();
    return failed("cannot start " + program + ": " + reason);
  }
  if (id == 0)
    RunChild(path.c_str(), argv.data(), folder, input[0], output[1], options.parentDeathSignal, starter,
             report[1]);

  // The report pipe closes on exec: nothing to read means the program runs.
  CloseDescriptor(report[1]);
  CloseDescriptor(input[0]);
  CloseDescriptor(output[1]);
  int reason = 0;
  ssize_t got;
  do {
    got = read(report[0], &reason, sizeof reason);
  } while (got < 0 && errno == EINTR);
  CloseDescriptor(report[0]);
  process.id_ = id;
  process.input_ = input[1];
  process.output_ = output[0];
  if (got == static_cast<ssize_t>(sizeof reason)) {
    process.Wait();
    process.ClosePipes();
    return failed("cannot start " + program + " in \"" + workingFolder + "\": " + std::strerror(reason));
  }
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
