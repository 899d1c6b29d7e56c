#include "platform/process.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sched.h>
#include <sys/mman.h>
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

// The program as the player finds it: relative names within the folder it
// is started in.
std::string ShownPath(const std::string& program, const std::string& workingFolder) {
  if (!program.empty() && program[0] != '/' && !workingFolder.empty()) return workingFolder + "/" + program;
  return program;
}

std::string CheckProgram(const std::string& program, const std::string& workingFolder) {
  const std::string path = ShownPath(program, workingFolder);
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

// What the child needs to know, prepared before it is made: it shares the
// starter's memory until it runs the program, and may not allocate.
struct ChildSetup {
  const char* path;
  char* const* argv;
  const char* folder;
  int input, output;  // pipe ends to become 0 and 1, or -1
  int deathSignal;
  pid_t starter;
  volatile int error;  // errno when the program could not be run
};

// The child between its making and the program: it runs on a stack of its
// own in the starter's memory (the starter waits meanwhile), so only plain
// system calls here. It ends with the program, or with the reason in
// setup.error.
__attribute__((no_sanitize_address)) int RunChild(void* argument) {
  auto* setup = static_cast<ChildSetup*>(argument);
  // Handlers are the starter's code: a fresh process has none.
  for (int signal = 1; signal < NSIG; ++signal) {
    struct sigaction current {};
    if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler != SIG_DFL) {
      const bool keepIgnored = current.sa_handler == SIG_IGN && signal != SIGPIPE && signal != SIGCHLD;
      if (!keepIgnored) {
        struct sigaction standard {};
        standard.sa_handler = SIG_DFL;
        sigaction(signal, &standard, nullptr);
      }
    }
  }
  if ((setup->input >= 0 && dup2(setup->input, STDIN_FILENO) < 0) ||
      (setup->output >= 0 && dup2(setup->output, STDOUT_FILENO) < 0) ||
      (setup->folder && chdir(setup->folder) != 0) ||
      (setup->deathSignal != 0 && prctl(PR_SET_PDEATHSIG, setup->deathSignal) != 0)) {
    setup->error = errno;
    _exit(127);
  }
  // The starter may have ended before the request was made.
  if (setup->deathSignal != 0 && getppid() != setup->starter) _exit(127);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  execve(setup->path, setup->argv, environ);
  setup->error = errno;
  _exit(127);
}

// Makes the child without copying the starter's memory (a game holds a lot
// of it): it shares it and the starter waits until the program runs.
pid_t MakeChild(ChildSetup& setup) {
  constexpr size_t kStack = 256 * 1024;
  void* stack = mmap(nullptr, kStack, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
  if (stack == MAP_FAILED) return -1;
  // No handler of ours may run in the child: every signal waits until the
  // child has its own dispositions.
  sigset_t all, previous;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &previous);
  const pid_t id = clone(RunChild, static_cast<char*>(stack) + kStack, CLONE_VM | CLONE_VFORK | SIGCHLD, &setup);
  const int reason = errno;
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  munmap(stack, kStack);
  errno = reason;
  return id;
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

  // Everything the child needs is prepared here: it may not allocate.
  const std::string path = ExecPath(program);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const char* folder = workingFolder.empty() ? nullptr : workingFolder.c_str();

  int input[2] = {-1, -1}, output[2] = {-1, -1};
  auto closeAll = [&] {
    for (int* ends : {input, output}) CloseDescriptor(ends[0]), CloseDescriptor(ends[1]);
  };
  if (options.pipes && (!MakePipe(input) || !MakePipe(output))) {
    const std::string reason = std::strerror(errno);
    closeAll();
    return failed("cannot start " + program + ": " + reason);
  }

  ChildSetup setup{path.c_str(), argv.data(), folder, input[0], output[1], options.parentDeathSignal,
                   getpid(), 0};
  const pid_t id = MakeChild(setup);
  if (id < 0) {
    const std::string reason = std::strerror(errno);
    closeAll();
    return failed("cannot start " + program + ": " + reason);
  }
  CloseDescriptor(input[0]);
  CloseDescriptor(output[1]);
  process.id_ = id;
  process.input_ = input[1];
  process.output_ = output[0];
  if (setup.error != 0) {
    process.Wait();
    process.ClosePipes();
    return failed("cannot start " + ShownPath(program, workingFolder) + ": " + std::strerror(setup.error));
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

void Process::Terminate() {
  if (id_ > 0 && !ended_) kill(id_, SIGTERM);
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
