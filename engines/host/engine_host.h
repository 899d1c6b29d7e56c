// The frame of an engine program, the same in Standard, Ostrel, Kelvar and
// the bridge to an external engine.
//
// It starts from the command line (side and options text), opens the files
// it shares with the game, publishes the program's options menu and then
// waits for the game in an idle loop: while the game holds it, it reports
// "0" and gets ready; on the release it takes the one command waiting in its
// command file ("M" search a move, "O" options, "X" end) and answers through
// its answer file. A search looks at the signal file every few thousand
// positions, so a hold stops it at once with the best move found so far. It
// ends itself when the game's heartbeat goes stale or it is told to end by a
// signal (the game asks the system for SIGTERM to its engine programs when
// it dies), so no engine program outlives the game.
#pragma once

#include <string>

#include "engines/board/search_module.h"
#include "platform/file_watch.h"
#include "platform/log_file.h"
#include "platform/record_file.h"

namespace zv::engines {

class EngineHost {
public:
  explicit EngineHost(SearchModule& search);
  ~EngineHost();

  // Start-up from the argument text (side, blank, options text). False,
  // with Error() naming the cause, when the side is not 1 or -1 or a shared
  // file cannot be opened; nothing is written then. When the search module
  // cannot begin (the bridge finds no external engine) the program has
  // announced itself and ends at once, with the reason in its log.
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
  // Why the program ended, and whether it ended because it could not play.
  const std::string& EndReason() const { return endReason_; }
  bool EndedInTrouble() const { return troubled_; }

  // Whether an idle pass waits for the game (tests drive passes one by one
  // without waiting). A pass waits until the game writes the signal file
  // (a hold, a release, the heartbeat) or WaitSeconds have passed; where the
  // system cannot report changes of the file, it polls instead: every
  // BusyPollSeconds while the game is talking to the engine, every
  // QuietPollSeconds once the hold record has not changed for a quarter of
  // a second. Either way a hold is acknowledged well within the 0.2 seconds
  // the game waits, and an idle engine costs next to nothing.
  bool WaitInIdle = true;
  double WaitSeconds = 0.1;
  double BusyPollSeconds = 0.001;
  double QuietPollSeconds = 0.02;

private:
  void TakeCommand();
  void EndEngine(const std::string& reason, bool trouble = false);
  void WriteOptionsMenu();
  void WaitForGame();
  // The poll of a running search: true when it is to stop (held, the game
  // gone, or the program told to end).
  bool SearchMustStop();
  std::string FileName(const std::string& name) const;

  SearchModule& search_;
  RecordFile commandFile_;  // file 1
  RecordFile answerFile_;   // file 2
  RecordFile signalFile_;   // file 3
  LogFile log_;             // file 5
  FileWatch signalWatch_;
  bool ended_ = false;
  bool troubled_ = false;
  std::string endReason_;
  bool lastStopFlag_ = false;
  double lastChange_ = 0;  // monotonic seconds of the last change of the hold record
  std::string error_;
};

// Ends the idle loop (and a running search) at once with the "O" mark, as if
// the game had gone: the programs call it from their handlers of SIGTERM,
// SIGINT and SIGHUP with the signal's number.
void RequestEngineEnd(int signal);

}  // namespace zv::engines
