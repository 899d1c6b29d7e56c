// An external chess engine spoken to through the Universal Chess Interface:
// a child process fed lines on its standard input and read line by line
// from its standard output, never through a shell.
//
// Nothing here blocks for long: lines are read with a time limit, so the
// bridge keeps answering the game's holds while it waits for the engine.
// The engine is started so that it ends with the bridge, however the bridge
// ends (SIGKILL included).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/process.h"

namespace zv::engines {

// One "option name ... type ..." line of the engine's answer to "uci".
struct UciOption {
  std::string type;  // "spin", "check", "string", "button", "combo"
  int min = 0, max = 0;
};

class UciEngine {
public:
  ~UciEngine();

  // Starts the program; "" when it runs, else why not.
  std::string Start(const std::string& path, const std::vector<std::string>& arguments);
  bool Started() const { return process_.Started(); }

  // Writes one line (a line end is added). A program that no longer reads
  // is taken as ended.
  void Send(const std::string& line);
  // The next line the engine wrote, waiting up to `seconds` for it; false
  // when none came in time or the engine has ended (see Ended). Lines are
  // also looked at for the handshake (uciok, readyok, options, name).
  bool NextLine(std::string& line, double seconds);
  // True once the engine's output has ended or its process is gone.
  bool Ended();
  // How it ended, for the log: "exit status 3", "signal 9".
  std::string EndText();

  // What the engine announced after "uci".
  bool UciOk() const { return uciOk_; }
  const std::string& Name() const { return name_; }
  const std::map<std::string, UciOption>& Options() const { return options_; }
  bool HasOption(const std::string& name) const { return options_.count(name) != 0; }
  // "readyok" answers still owed to "isready" sent with AskReady.
  void AskReady();
  int ReadyOwed() const { return readyOwed_; }

  // "quit", a short wait, then the end by force.
  void Quit(double seconds);

private:
  void Look(const std::string& line);

  Process process_;
  std::string buffer_;
  bool outputEnded_ = false;
  bool uciOk_ = false;
  int readyOwed_ = 0;
  std::string name_;
  std::map<std::string, UciOption> options_;
};

// Splits "go movetime 100" into its blank-separated words.
std::vector<std::string> UciWords(const std::string& line);

}  // namespace zv::engines
