// The frame of an engine program, the same in Standard, Ostrel and Kelvar.
//
// It starts from the command line (side and options text), opens the files
// it shares with the game, publishes the program's options menu and then
// polls the signal file in an idle loop: while the game holds it, it reports
// "0" and gets ready; on the release it takes the one command waiting in its
// command file ("M" search a move, "O" options, "X" end) and answers through
// its answer file. It ends itself when the game's heartbeat goes stale, so
// no engine program outlives the game.
#pragma once

#include <string>

#include "engines/board/search_module.h"
#include "platform/log_file.h"
#include "platform/record_file.h"

namespace zv::engines {

class EngineHost {
public:
  explicit EngineHost(SearchModule& search);
  ~EngineHost();

  // Start-up from the argument text (side, blank, options text). False,
  // with Error() naming the cause, when the side is not 1 or -1 or a shared
  // file cannot be opened; nothing is written then.
  bool StartEngine(const std::string& argumentText);
  const std::string& Error() const { return error_; }

  // The idle loop: runs until the program is to end.
  void Run();
  // One pass of the idle loop; false once the program is to end.
  bool IdlePass();

  // The poll of the signal file: heartbeat and hold record.
  void StopEngine();
  // Status "1" and the progress (0 to 1) from byte 1 of the answer file.
  void WriteProgress(double value);
  // A time-stamped line in the program's log.
  void Protokoll(const std::string& text);

  int EngineSide = 0;
  // True after a command has been taken, false again after the next hold.
  bool CommandTaken = false;
  // True while the game holds the engine.
  bool StopFlag = false;
  bool Ended() const { return ended_; }
  // How long an idle pass sleeps: a millisecond while the game is talking
  // to the engine, a few once nothing has changed for a while (a quarter of
  // a second). A hold or release is still seen within a few milliseconds,
  // and an idle engine costs next to nothing.
  double IdleSleepSeconds = 0.001;
  double QuietSleepSeconds = 0.004;

private:
  void TakeCommand();
  void EndEngine(const std::string& reason);
  void WriteOptionsMenu();
  std::string FileName(const std::string& name) const;

  SearchModule& search_;
  RecordFile commandFile_;  // file 1
  RecordFile answerFile_;   // file 2
  RecordFile signalFile_;   // file 3
  LogFile log_;             // file 5
  bool ended_ = false;
  bool lastStopFlag_ = false;
  int quietPasses_ = 0;
  std::string error_;
};

// Ends the idle loop at the next pass with the "O" mark, as if the game had
// gone (the programs call it from their handlers of SIGTERM and SIGINT).
void RequestEngineEnd();

}  // namespace zv::engines
