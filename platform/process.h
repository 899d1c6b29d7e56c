// Starting and watching child programs.
//
// The game starts each engine program as a process of its own, with an
// argument vector and a working folder, and must be able to ask whether it
// still runs, wait for its end and end it when it does not. Programs are
// started directly (by a child that shares the starter's memory until it
// runs the program, so a start costs the same however big the game is),
// never through a shell, so no argument text can run a command. Finished
// children are reaped, also those whose Process object has gone: nothing is
// left as a zombie.
//
// No child outlives its starter: before the program is run, the child asks
// the system for a signal (SIGTERM unless told otherwise) once the thread
// that started it has ended, by whatever cause, SIGKILL included. Start
// children from the thread that lives as long as they should (the main
// thread).
#pragma once

#include <csignal>
#include <string>
#include <vector>

namespace zv {

struct ProcessOptions {
  // The child's standard input and output become pipes to this process
  // (Process::Input and Process::Output); otherwise it shares ours.
  bool pipes = false;
  // The signal the child gets when its starter ends; 0 for none.
  int parentDeathSignal = SIGTERM;
};

class Process {
public:
  Process() = default;
  Process(Process&& other) noexcept;
  Process& operator=(Process&& other) noexcept;
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  // A child that still runs is left running; it is reaped later (see
  // ReapFinishedChildren) so that it never stays a zombie.
  ~Process();

  // Starts `program` with `arguments` (argv[1] onwards; argv[0] is the
  // program) in `workingFolder` ("" keeps the current folder). A relative
  // program path is taken relative to the working folder, as if started from
  // inside it; no search of PATH. On failure the result is not started and
  // `error` (when given) names the program and the reason.
  static Process Start(const std::string& program,
                       const std::vector<std::string>& arguments,
                       const std::string& workingFolder,
                       std::string* error = nullptr,
                       const ProcessOptions& options = {});

  bool Started() const { return id_ > 0; }
  int Id() const { return id_; }

  // With ProcessOptions::pipes: the write end of the child's standard input
  // and the read end of its standard output (both close on exec); -1
  // otherwise or once closed.
  int Input() const { return input_; }
  int Output() const { return output_; }
  // Closes our ends of the pipes (the child then reads the end of its input).
  void ClosePipes();

  // True while the child runs; reaps it once it has ended.
  bool IsRunning();
  // Waits up to `seconds` for the end of the child; true when it has ended.
  bool WaitFor(double seconds);
  // Waits for the end of the child without a time limit.
  void Wait();
  // Ends the child at once (SIGKILL) and reaps it.
  void Kill();
  // Asks the child to end (SIGTERM); it is reaped once it has ended.
  void Terminate();

  // After the end: the exit status, or 128 + signal number when a signal
  // ended it; -1 while running or never started.
  int ExitStatus() const { return exitStatus_; }

private:
  bool Reap(bool block);
  // Lets go of the child: one still running is left to ReapFinishedChildren.
  void Forget();

  int id_ = 0;
  bool ended_ = false;
  int exitStatus_ = -1;
  int input_ = -1;
  int output_ = -1;
};

// Reaps children that ended after their Process object was destroyed.
// Called by Process itself at every start; callers may call it any time.
void ReapFinishedChildren();

}  // namespace zv
