// EngineProgramLink: the driver of one engine program. It starts and ends
// the program, exchanges its options, hands it a position, starts, watches
// and holds its search and reads the move it found, all through the shared
// files of the game folder.
//
// Nothing here waits: every exchange (a hold and its confirmation, a command
// and its acknowledgement, the end of the program) is a job that Advance,
// called once per pass of the game's main loop, takes a step further, with
// the waits of the file protocol (0.2 s a try, 11 tries) timed across
// passes. So talking to an engine program never keeps the game from drawing.
//
// Advance also watches the program: one that has ended (crashed, killed,
// could not be started, stopped answering) is logged and started once more
// with the job it had; should that fail too, the link gives up (Failed, with
// the reason) until it is opened again.
//
// Every step is written to the game's log; the link never raises errors. A
// link drives its program alone: it cannot be copied.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "chess/engine_program_channel.h"
#include "chess/rules.h"
#include "platform/log_file.h"

namespace zv {

class EngineProgramLink {
public:
  EngineProgramLink() = default;
  EngineProgramLink(const EngineProgramLink&) = delete;
  EngineProgramLink& operator=(const EngineProgramLink&) = delete;
  // A program still running is ended.
  ~EngineProgramLink();

  // The line of "engines.txt" (counted from 0) naming the engine program.
  int16_t EngineIndex = 0;
  // The engine's options text, entries "name=value" separated by blanks.
  std::string OptionString;

  // The game's log "test.txt"; without one nothing is logged.
  void SetLog(LogFile* log) { log_ = log; }

  // Opens the shared files of side Spl and starts the engine program named
  // by line Index (negative keeps EngineIndex) of "engines.txt" in the
  // folder "engines"; while a close is under way, once it has ended. False
  // when the program could not be started (tried twice; see Failed).
  bool OpenEngine(int16_t Spl, int16_t Index);
  // Ends the engine program: the command "X", and should it not have ended
  // a little later (or not be ready for commands yet), SIGTERM and then
  // SIGKILL; closes the shared files.
  void CloseEngine();
  // The value of one option in OptionString; 0 when it has none.
  float Options(const std::string& Bezeichnung) const;
  // Sets one option in OptionString (a new entry goes at the end).
  void Options(const std::string& Bezeichnung, float Wert);
  // Sends OptionString to the engine; its answer becomes the new one.
  void WriteOptions();
  // Asks the engine for its current options; its answer becomes
  // OptionString (which keeps its value until then).
  void LoadOptions();
  // The position the next search starts from, and the rules the game is
  // played by. An engine whose options have a "rules" entry (0 the own
  // rules, 1 the standard ones) is told them before it searches.
  void GetField(const SquareTable& SpielFeld, const CastleTable& Roch, int16_t Enpass,
                RuleSet rules = RuleSet::Own);
  // Starts a search of the position given with GetField (after a hold,
  // unless the engine is held already).
  void StartMoveSearch();
  // The progress of the running search, 0.001 to 1.
  float SearchProgress();
  // True when the engine has finished the search it was asked for.
  bool MoveSearchCompleted();
  // The found move, m = 512x + 64y + 8zx + zy; 0 for none.
  int16_t FoundMove();
  // Marks the found move as taken: "0" into the answer file's status byte.
  void MoveTaken();
  // Puts the engine on hold; a search asked for is given up at once.
  void AbordMoveSearch();

  // True from StartMoveSearch until the search is given up or the link
  // fails: the engine is thinking, or about to.
  bool Searching() const { return searchWanted_; }

  // Takes every job as far as it goes without waiting, and watches the
  // program. Called once per pass of the main loop.
  void Advance();
  // True while a job, a start or a close is under way.
  bool Busy() const;
  // Advances until nothing is under way or `seconds` have passed.
  void Settle(double seconds);
  // Ends a program that still runs at once (SIGKILL) and closes the files.
  void EndNow();

  // The program died (or could not be started) twice: why, for the player.
  bool Failed() const { return state_ == State::Failed; }
  const std::string& FailureReason() const { return failure_; }

  // Seconds of one wait step (0.2); shorter in tests of time-outs.
  void SetWaitSecondsForTesting(double seconds) { waitSeconds_ = seconds; }

private:
  enum class State { Closed, Starting, Present, Closing, Failed };
  enum class JobKind { Hold, Search, Options };
  struct Job {
    JobKind kind;
    bool load = false;  // an options job of LoadOptions
  };
  enum class Phase { Begin, HoldSent, CommandSent };
  enum class ClosePhase { HoldSent, ExitSent, WaitingForEnd };

  bool OpenNow(int16_t Spl, int16_t Index);
  // Starts the program of EngineIndex; "" or why it could not be started.
  std::string StartProgram();
  void WatchProgram(double now);
  void ProgramDied(const std::string& reason);
  void RunJob(double now);
  void FinishJob();
  void SendCommand(double now);
  std::string CommandText() const;
  // Sets the "rules" entry of OptionString to the game's rules; true when
  // the engine has such an entry and it said otherwise.
  bool RulesToTell();
  void BeginClose(double now);
  void RunClose(double now);
  void Closed();
  // Ends our program if it still runs and marks it gone in the command file.
  void Bury();
  // The last line the engine program wrote into its own log since it was
  // started ("" when none).
  std::string EngineLogTail() const;

  void Log(const std::string& text);
  // Logs a per-frame line only when it differs from the last one of its kind.
  void LogChanged(std::string& last, const std::string& text);
  std::string SideText() const;
  void WriteHold(float value);
  char AnswerStatus();
  char Presence();

  // The side the program plays (+1, -1) and the position it is given.
  int16_t Side = kWhite;
  SquareTable squares_{};
  CastleTable castling_{};
  int16_t enPassantFile_ = kNoEnPassant;
  RuleSet rules_ = RuleSet::Own;
  bool rulesTold_ = false;     // the rules went out for the search asked for

  EngineProgramChannel link_;
  LogFile* log_ = nullptr;
  double waitSeconds_ = 0.2;
  std::string lastProgressLine_;
  std::string lastCompletedLine_;

  State state_ = State::Closed;
  bool everOpened_ = false;
  bool ownsProgram_ = false;   // started by this link (not found running)
  bool seenPresent_ = false;   // the program has written its "X"
  bool startLogged_ = false;
  double startedAt_ = 0;
  long engineLogStart_ = 0;    // size of the engine's log when it was started
  int restarts_ = 0;           // starts since the program last did its job
  std::string failure_;

  std::deque<Job> jobs_;
  Phase phase_ = Phase::Begin;
  double phaseStart_ = 0;
  int tries_ = 0;
  bool held_ = false;          // the hold is confirmed and not released since
  bool searchWanted_ = false;
  bool searchActive_ = false;  // the engine has taken the search command

  ClosePhase closePhase_ = ClosePhase::HoldSent;
  double closeDeadline_ = 0;
  bool closeAnswered_ = false;
  bool openPending_ = false;   // OpenEngine asked for while closing
  int16_t pendingSide_ = kWhite, pendingIndex_ = -1;
};

}  // namespace zv
