#pragma once
// What the game shell asks of one side's engine link: start and end the
// engine program, exchange its options, hand it a position, start, watch and
// hold a search and read the move it found. None of it waits: the link takes
// its exchanges a step further in Advance, once per pass of the main loop,
// and reports a program it could not keep running (Failed). The program uses
// the link of the chess folder; tests put in a recording fake.

#include <cstdint>
#include <memory>
#include <string>

#include "chess/rules.h"

class EngineLink {
 public:
  virtual ~EngineLink() = default;
  virtual void OpenEngine(int16_t Spl, int16_t Index) = 0;
  virtual void CloseEngine() = 0;
  virtual int16_t EngineIndex() const = 0;
  virtual void EngineIndex(int16_t index) = 0;
  virtual float Options(const std::string& Bezeichnung) = 0;
  virtual void Options(const std::string& Bezeichnung, float Wert) = 0;
  // The whole options text ("searchdepth=.375 movetime=1"), and setting it
  // anew: what the engine program is started with when it is next opened.
  virtual std::string OptionsText() const = 0;
  virtual void OptionsText(const std::string& text) = 0;
  virtual void WriteOptions() = 0;
  virtual void LoadOptions() = 0;
  // The position to search and the rules the game is played by.
  virtual void GetField(const zv::SquareTable& board, const zv::CastleTable& roch,
                        int16_t enpass, zv::RuleSet rules) = 0;
  virtual void StartMoveSearch() = 0;
  virtual float SearchProgress() = 0;
  virtual bool MoveSearchCompleted() = 0;
  virtual int16_t FoundMove() = 0;
  virtual void MoveTaken() = 0;
  virtual void AbordMoveSearch() = 0;
  virtual bool Searching() const = 0;

  virtual void Advance() = 0;
  // Something is under way: a start, a command, a hold, a close.
  virtual bool Busy() const = 0;
  // Ends a program that still runs at once.
  virtual void EndNow() = 0;
  // The program died, or could not be started, twice; why.
  virtual bool Failed() const = 0;
  virtual std::string FailureReason() const = 0;
};

namespace zv {
class LogFile;
}

// The link to a real engine program, writing its steps to the game's log.
std::unique_ptr<EngineLink> MakeEngineLink(zv::LogFile& log);
