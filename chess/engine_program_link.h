// EngineProgramLink: the driver of one engine program. It starts and ends
// the program, exchanges its options, hands it a position, starts, watches
// and holds its search and reads the move it found, all through the shared
// files of the game folder.
//
// Every step is written to the game's log; the link never raises errors, it
// logs them and leaves its state as it was. A link drives its program alone:
// it cannot be copied.
#pragma once

#include <cstdint>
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

  // The line of "engines.txt" (counted from 0) naming the engine program.
  int16_t EngineIndex = 0;
  // The engine's options text, entries "name=value" separated by blanks.
  std::string OptionString;

  // The game's log "test.txt"; without one nothing is logged.
  void SetLog(LogFile* log) { log_ = log; }
  // Raised when a search has been started, lowered when the engine is on hold.
  bool Searching() const { return searching_; }

  // Opens the shared files of side Spl and starts the engine program named
  // by line Index (negative keeps EngineIndex) of "engines.txt" in the
  // folder "engines". False when the program could not be started.
  bool OpenEngine(int16_t Spl, int16_t Index);
  // Ends the engine program and closes the shared files.
  void CloseEngine();
  // The value of one option in OptionString; 0 when it has none.
  float Options(const std::string& Bezeichnung) const;
  // Sets one option in OptionString (a new entry goes at the end).
  void Options(const std::string& Bezeichnung, float Wert);
  // Sends OptionString to the engine and takes its answer as the new one.
  void WriteOptions();
  // Asks the engine for its current options.
  void LoadOptions();
  // The position the next search starts from.
  void GetField(const SquareTable& SpielFeld, const CastleTable& Roch, int16_t Enpass);
  // Starts a search of the position given with GetField.
  void StartMoveSearch();
  // The progress of the running search, 0.001 to 1.
  float SearchProgress();
  // True when the engine has finished its command.
  bool MoveSearchCompleted();
  // The found move, m = 512x + 64y + 8zx + zy; 0 for none.
  int16_t FoundMove();
  // Marks the found move as taken: "0" into the answer file's status byte.
  void MoveTaken();
  // Puts the engine on hold.
  void AbordMoveSearch();

  // Seconds of one wait step (0.2); shorter in tests of time-outs.
  void SetWaitSecondsForTesting(double seconds) { waitSeconds_ = seconds; }

private:
  void StartSearch();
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

  EngineProgramChannel link_;
  LogFile* log_ = nullptr;
  bool searching_ = false;
  double waitSeconds_ = 0.2;
  std::string lastProgressLine_;
  std::string lastCompletedLine_;
};

}  // namespace zv
