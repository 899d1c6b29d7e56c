// The engine link: starting and ending the engine program, holding
// it, starting searches and reading progress and the found move, all
// through the shared files of the game folder.
#include <cstdio>

#include "chess/engine_program_link.h"
#include "chess/bounded_wait.h"
#include "chess/protocol.h"
#include "platform/clock.h"
#include "platform/record_file_name.h"
#include "text/line_io.h"
#include "text/text.h"

namespace zv {

namespace {

// Tries of every handshake before the link gives up.
constexpr int kTries = 11;

}  // namespace

std::string EngineProgramLink::SideText() const { return NumText(Side); }

void EngineProgramLink::Log(const std::string& text) {
  if (log_) log_->Write(text);
}

void EngineProgramLink::LogChanged(std::string& last, const std::string& text) {
  if (text == last) return;
  last = text;
  Log(text);
}

void EngineProgramLink::WriteHold(float value) { link_.signalFile.PutSingle(protocol::HoldRecord(Side), value); }

char EngineProgramLink::AnswerStatus() { return link_.answerFile.GetCharAt(protocol::kStatusByte); }

char EngineProgramLink::Presence() { return link_.commandFile.GetCharAt(protocol::kPresenceByte); }

bool EngineProgramLink::OpenEngine(int16_t Spl, int16_t Index) {
  Side = Spl;
  if (Index >= 0) EngineIndex = Index;
  const std::string s = SideText();
  Log("Engine.OpenEngine " + s);

  link_.commandFile.Open(protocol::CommandFileName(Side), 1);
  link_.answerFile.Open(protocol::AnswerFileName(Side), 1);
  link_.signalFile.Open(protocol::kSignalFileName, 4);
  if (Presence() == protocol::kPresent) {
    Log("  [OpenEngine] !Fehler: Already opened.");
    return true;
  }

  // The program is the line EngineIndex (from 0) of "engines.txt".
  std::string name = "\r";
  RecordFile list;
  if (list.Open("engines.txt", 1, FileCreation::MustExist)) {
    for (int line = 0; line <= EngineIndex; ++line) {
      name = ReadLine(list);
      if (name == "\r") break;
    }
  }
  std::string error;
  if (!list.IsOpen()) {
    error = list.Error();
  } else if (name == "\r" || TrimText(name).empty()) {
    error = "engines.txt has no engine program on line " + NumText(EngineIndex + 1);
  } else {
    // Started directly with its arguments, never through a shell.
    const std::string program = ResolveFileName(std::string(protocol::kEngineFolder) + "/" + TrimText(name));
    const std::string file = program.substr(program.rfind('/') + 1);
    std::vector<std::string> arguments = {s};
    if (!TrimText(OptionString).empty()) arguments.push_back(TrimText(OptionString));
    link_.program = Process::Start(file, arguments, protocol::kEngineFolder, &error);
  }
  if (!error.empty()) {
    Log("  [OpenEngine] !Fehler: " + error);
    return false;
  }

  if (WaitUntil([&] { return Presence() == protocol::kPresent; }, waitSeconds_))
    Log("  [OpenEngine] OK");
  else
    Log("  [OpenEngine] !Fehler");
  return true;
}

void EngineProgramLink::CloseEngine() {
  Log("Engine.CloseEngine " + SideText());
  if (Presence() != protocol::kPresent) {
    link_.CloseFiles();
    Log("  [CloseEngine] OK: Already closed.");
    return;
  }
  AbordMoveSearch();
  link_.commandFile.PutCharAt(protocol::kCommandByte, protocol::kExit);
  WriteHold(0);
  const bool ended = WaitUntil([&] { return Presence() == protocol::kGone; }, waitSeconds_);
  link_.CloseFiles();
  Log(ended ? "  [CloseEngine] OK" : "  [CloseEngine] !Fehler");
  // Collect the program this link started, so that none is left behind.
  if (link_.program.Started() && !link_.program.WaitFor(ended ? 1.0 : 2.0)) link_.program.Kill();
}

void EngineProgramLink::GetField(const SquareTable& SpielFeld, const CastleTable& Roch, int16_t Enpass) {
  squares_ = SpielFeld;
  castling_ = Roch;
  enPassantFile_ = Enpass;
}

void EngineProgramLink::StartMoveSearch() {
  Log("Engine.StartMoveSearch " + SideText());
  if (Presence() != protocol::kPresent) {
    Log("  !Fehler [not opened]");
    return;
  }
  AbordMoveSearch();
  StartSearch();
  Log("  -> OK");
}

void EngineProgramLink::StartSearch() {
  Log("Engine.StartSearch [Private] " + SideText());
  protocol::Position position;
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y) position.squares[x][y] = static_cast<int8_t>(squares_[x][y]);
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) position.castling[i][j] = castling_[i][j] != 0;
  position.enPassantFile = enPassantFile_;
  const std::string command = protocol::MoveCommandText(Side, position);

  lastProgressLine_.clear();
  lastCompletedLine_.clear();
  for (int attempt = 1; attempt <= kTries; ++attempt) {
    link_.commandFile.Seek(protocol::kCommandByte);
    WriteText(link_.commandFile, command);
    WriteHold(0);
    if (WaitUntil([&] { return AnswerStatus() != protocol::kIdle; }, waitSeconds_)) {
      Log("  -> OK");
      searching_ = true;
      return;
    }
    Log("  !Fehler");
  }
  Log("  !!Canceled");
}

void EngineProgramLink::AbordMoveSearch() {
  Log("Engine.AbordMoveSearch " + SideText());
  for (int attempt = 1; attempt <= kTries; ++attempt) {
    WriteHold(1);
    SleepSeconds(waitSeconds_);
    if (WaitUntil([&] { return AnswerStatus() == protocol::kIdle; }, waitSeconds_)) {
      Log("  [AbordMoveSearch] OK");
      searching_ = false;
      return;
    }
    Log("  [AbordMoveSearch] !Fehler");
  }
  Log("  [AbordMoveSearch] !!Canceled");
}

float EngineProgramLink::SearchProgress() {
  link_.answerFile.Seek(protocol::kAnswerByte);
  const double progress = NumberAtStart(ReadLine(link_.answerFile));
  LogChanged(lastProgressLine_, "Engine.SearchProgress=" + NumText(progress));
  return static_cast<float>(Clamp(progress, 0.001, 1));
}

bool EngineProgramLink::MoveSearchCompleted() {
  if (!Searching()) return false;
  const char status = AnswerStatus();
  const bool done = status == protocol::kDone;
  const std::string shown = status ? std::string(1, status) : "";
  LogChanged(lastCompletedLine_, "Engine.MoveSearchCompleted " + SideText() + ": " + (done ? "True" : "False") +
                                     " [" + shown + "]");
  return done;
}

int16_t EngineProgramLink::FoundMove() {
  Log("Engine.FoundMove " + SideText());
  const uint8_t low = link_.answerFile.GetByteAt(protocol::kAnswerByte);
  const uint8_t high = link_.answerFile.GetByteAt(protocol::kAnswerByte + 1);
  const int m = protocol::MoveFromAnswerBytes(low, high);
  Log("  -> " + NumText(m));
  return static_cast<int16_t>(m);
}

void EngineProgramLink::MoveTaken() { link_.answerFile.PutCharAt(protocol::kStatusByte, protocol::kIdle); }

}  // namespace zv
