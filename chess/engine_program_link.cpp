// The engine link: starting and ending the engine program, holding it,
// starting searches and reading progress and the found move, all through
// the shared files of the game folder, as jobs that Advance takes a step
// further in every pass of the main loop.
#include <algorithm>
#include <fstream>
#include <iterator>

#include "chess/engine_program_link.h"
#include "chess/protocol.h"
#include "platform/clock.h"
#include "platform/record_file_name.h"
#include "text/line_io.h"
#include "text/text.h"

namespace zv {

namespace {

// Tries of every handshake before the link gives up.
constexpr int kTries = 11;
// Seconds an ending program gets after it marked its end ("O"), and after
// it did not.
constexpr double kEndAfterExit = 1.0;
constexpr double kEndWithoutExit = 2.0;

// Reads an exit status above 128 as death by a signal numbered status minus 128, so a status of
// 137 gives "killed by signal 9", while 128 or below is reported as a plain exit status.
std::string EndText(Process& program) {
  const int status = program.ExitStatus();
  if (status > 128) return "it was killed by signal " + NumText(status - 128);
  return "it ended with exit status " + NumText(status);
}

}  // namespace

EngineProgramLink::~EngineProgramLink() {
  // Cleared first so that the "ended by force" line of EndNow is written nowhere.
  log_ = nullptr;  // the game's log may be gone already
  EndNow();
}

// The side as a plain number; it appears in every log line and is the program's first argument.
std::string EngineProgramLink::SideText() const { return NumText(Side); }

void EngineProgramLink::Log(const std::string& text) {
  if (log_) log_->Write(text);
}

// The caller clears `last` (SendCommand does so for each new search), so the first line after that
// is always written.
void EngineProgramLink::LogChanged(std::string& last, const std::string& text) {
  if (text == last) return;
  last = text;
  Log(text);
}

// The side's own float record in the shared signal file: 1 asks the engine to hold, 0 releases it.
void EngineProgramLink::WriteHold(float value) { link_.signalFile.PutSingle(protocol::HoldRecord(Side), value); }

char EngineProgramLink::AnswerStatus() { return link_.answerFile.GetCharAt(protocol::kStatusByte); }

char EngineProgramLink::Presence() { return link_.commandFile.GetCharAt(protocol::kPresenceByte); }

// --- Start and end of the program --------------------------------------

bool EngineProgramLink::OpenEngine(int16_t Spl, int16_t Index) {
  // The index is stored even when the open itself has to wait for a close.
  if (Index >= 0) EngineIndex = Index;
  // Closed carries the stored request out once the old program has ended; true is returned because
  // the outcome is not known yet.
  if (state_ == State::Closing) {
    // The files and the side still belong to the program that is ending.
    Log("Engine.OpenEngine " + NumText(Spl));
    Log("  [OpenEngine] once the engine program has ended");
    openPending_ = true;
    pendingSide_ = Spl;
    pendingIndex_ = EngineIndex;
    return true;
  }
  return OpenNow(Spl, EngineIndex);
}

bool EngineProgramLink::OpenNow(int16_t Spl, int16_t Index) {
  Side = Spl;
  EngineIndex = Index;
  // Lets StartMoveSearch reopen the link later with the same side and index.
  everOpened_ = true;
  Log("Engine.OpenEngine " + SideText());
  // A link already starting or running opens nothing anew and still reports success.
  if (state_ == State::Starting || state_ == State::Present) {
    Log("  [OpenEngine] !Fehler: Already opened.");
    return true;
  }
  // Command and answer files are addressed by single bytes, the signal file by four-byte floats.
  link_.commandFile.Open(protocol::CommandFileName(Side), 1);
  link_.answerFile.Open(protocol::AnswerFileName(Side), 1);
  link_.signalFile.Open(protocol::kSignalFileName, 4);
  failure_.clear();
  // A program found running is not owned, so Bury and the exit check of WatchProgram leave it
  // alone; seenPresent_ lets its later "gone" mark be noticed.
  if (Presence() == protocol::kPresent) {
    // Another program runs for this side; the link drives it as it is.
    Log("  [OpenEngine] !Fehler: Already opened.");
    state_ = State::Present;
    ownsProgram_ = false;
    seenPresent_ = true;
    held_ = false;
    return true;
  }
  restarts_ = 0;
  std::string error = StartProgram();
  if (!error.empty()) {
    Log("  [OpenEngine] !Fehler: " + error);
    // A program that cannot start is treated as one that died: once more.
    restarts_ = 1;
    Log("  [OpenEngine] starting it once more");
    error = StartProgram();
    if (!error.empty()) {
      Log("  [OpenEngine] !Fehler: " + error);
      failure_ = error;
      state_ = State::Failed;
      link_.CloseFiles();
      return false;
    }
  }
  // The load runs as a job once the program is present, so its answer is at hand before the first
  // search.
  LoadOptions();  // the options it starts with
  return true;
}

std::string EngineProgramLink::StartProgram() {
  // The program is the line EngineIndex (from 0) of "engines.txt".
  std::string name = "\r";
  RecordFile list;
  // A missing list gives that file's own error text as the reason.
  if (!list.Open("engines.txt", 1, FileCreation::MustExist)) return list.Error();
  for (int line = 0; line <= EngineIndex; ++line) {
    name = ReadLine(list);
    if (name == "\r") break;
  }
  if (name == "\r" || TrimText(name).empty())
    return "engines.txt has no engine program on line " + NumText(EngineIndex + 1);

  // Started directly with its arguments, never through a shell.
  const std::string program = ResolveFileName(std::string(protocol::kEngineFolder) + "/" + TrimText(name));
  // The part after the last '/'; with no '/' at all, rfind gives npos and npos + 1 wraps to 0, so
  // the whole name is kept.
  const std::string file = program.substr(program.rfind('/') + 1);
  std::vector<std::string> arguments = {SideText()};
  // All options go as one second argument, and only when there are any.
  if (!TrimText(OptionString).empty()) arguments.push_back(TrimText(OptionString));
  // Opened at its end to note the log's size; EngineLogTail reads only what this start added, and
  // a missing log counts as size 0.
  std::ifstream engineLog(std::string(protocol::kEngineFolder) + "/" + protocol::EngineLogFileName(Side),
                          std::ios::binary | std::ios::ate);
  engineLogStart_ = engineLog ? static_cast<long>(engineLog.tellg()) : 0;
  std::string error;
  link_.program = Process::Start(file, arguments, protocol::kEngineFolder, &error);
  if (!link_.program.Started()) return error;
  // Everything known about a former program is reset: not yet present, start not logged, timing
  // from now.
  ownsProgram_ = true;
  seenPresent_ = false;
  startLogged_ = false;
  startedAt_ = MonotonicSeconds();
  held_ = false;
  searchActive_ = false;
  phase_ = Phase::Begin;
  state_ = State::Starting;
  return "";
}

// First promotes a start to Present once the presence byte says so, with one late warning after a
// single wait step; then decides whether the program has ended.
void EngineProgramLink::WatchProgram(double now) {
  const char presence = Presence();
  if (state_ == State::Starting) {
    if (presence == protocol::kPresent) {
      seenPresent_ = true;
      state_ = State::Present;
      if (!startLogged_) Log("  [OpenEngine] OK");
      startLogged_ = true;
    } else if (!startLogged_ && now - startedAt_ >= waitSeconds_) {
      Log("  [OpenEngine] !Fehler");  // late; it may still come
      startLogged_ = true;
    }
  }
  std::string reason;
  bool ownWords = true;  // it ended by itself: its log may say why
  // Three signs of an end: the owned process is no longer running, a program once seen present
  // marks itself gone, or a start takes longer than 11 × 2 × 0.2 = 4.4 s.
  if (ownsProgram_ && !link_.program.IsRunning()) {
    reason = EndText(link_.program);
    // A program ended by a signal wrote no reason of its own, so its log is not quoted.
    ownWords = link_.program.ExitStatus() <= 128;
  } else if (seenPresent_ && presence == protocol::kGone) {
    reason = "it marked itself as ended";
  } else if (state_ == State::Starting && now - startedAt_ > kTries * 2 * waitSeconds_) {
    reason = "it did not get ready within " + NumText(kTries * 2 * waitSeconds_) + " s";
    ownWords = false;
  }
  if (reason.empty()) return;
  const std::string said = ownWords ? EngineLogTail() : "";
  ProgramDied(said.empty() ? reason : reason + " (its log: " + said + ")");
}

std::string EngineProgramLink::EngineLogTail() const {
  std::ifstream in(std::string(protocol::kEngineFolder) + "/" + protocol::EngineLogFileName(Side),
                   std::ios::binary);
  if (!in) return "";
  // Skips the lines from before this start.
  in.seekg(engineLogStart_);
  const std::string added((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string last;
  for (const std::string& line : SplitLines(added))
    if (!TrimText(line).empty()) last = line;
  // "dd.mm.yyyy hh:mm:ss: " before the text.
  if (last.size() > 21 && last[2] == '.' && last[19] == ':') last = last.substr(21);
  return last;
}

void EngineProgramLink::ProgramDied(const std::string& why) {
  std::string reason = why;
  Log("Engine.ProgramEnded " + SideText() + ": " + reason);
  // The new program begins each job again from its hold, so the phase goes back to Begin.
  Bury();
  held_ = false;
  phase_ = Phase::Begin;
  // A search it had taken, and that is still wanted, is asked for again.
  if (searchActive_ && searchWanted_ && std::none_of(jobs_.begin(), jobs_.end(), [](const Job& j) { return j.kind == JobKind::Search; }))
    jobs_.push_front(Job{JobKind::Search});
  searchActive_ = false;
  // Only one restart since the program last finished a search; a failing restart replaces the
  // reason with its own error.
  if (restarts_ < 1) {
    ++restarts_;
    Log("  [OpenEngine] starting it once more");
    const std::string error = StartProgram();
    if (error.empty()) return;
    Log("  [OpenEngine] !Fehler: " + error);
    reason = error;
  }
  Log("  [OpenEngine] !!Canceled: " + reason);
  failure_ = reason;
  state_ = State::Failed;
  // With the jobs cleared and searchWanted_ lowered, Busy and Searching both report false on a
  // failed link.
  jobs_.clear();
  searchWanted_ = false;
  link_.CloseFiles();
}

void EngineProgramLink::Bury() {
  // Only a program this link started is touched; the reset Process makes a second call do nothing.
  if (!ownsProgram_ || !link_.program.Started()) return;
  if (link_.program.IsRunning()) link_.program.Kill();
  // It cannot say so itself any more: the next program must not be taken
  // for one already running.
  if (Presence() == protocol::kPresent) link_.commandFile.PutCharAt(protocol::kPresenceByte, protocol::kGone);
  link_.program = Process();
}

void EngineProgramLink::CloseEngine() {
  Log("Engine.CloseEngine " + SideText());
  // A pending open, the jobs and the search are all given up before the close begins.
  openPending_ = false;
  jobs_.clear();
  phase_ = Phase::Begin;
  searchWanted_ = false;
  searchActive_ = false;
  // A second call while closing changes nothing further.
  if (state_ == State::Closing) return;  // under way
  // Closing a closed or failed link only closes its files and forgets the failure.
  if (state_ == State::Closed || state_ == State::Failed) {
    link_.CloseFiles();
    state_ = State::Closed;
    failure_.clear();
    Log("  [CloseEngine] OK: Already closed.");
    return;
  }
  const double now = MonotonicSeconds();
  state_ = State::Closing;
  closeAnswered_ = false;
  // Four cases: the owned program has ended already, it is present and held, present but not held,
  // or running and not yet ready.
  if (ownsProgram_ && !link_.program.IsRunning()) {
    Closed();  // it has ended already (its "X" may still stand)
    Log("  [CloseEngine] OK: Already closed.");
  } else if (Presence() == protocol::kPresent) {
    if (held_) {
      // The exit command is written before the hold is released, in the same order as SendCommand.
      link_.commandFile.PutCharAt(protocol::kCommandByte, protocol::kExit);
      WriteHold(0);
      held_ = false;
      closePhase_ = ClosePhase::ExitSent;
    } else {
      Log("Engine.AbordMoveSearch " + SideText());
      WriteHold(1);
      tries_ = 1;
      // RunClose waits for the hold to be confirmed before it sends the exit.
      closePhase_ = ClosePhase::HoldSent;
    }
    phaseStart_ = now;
  } else if (ownsProgram_ && link_.program.IsRunning()) {
    // Not ready for commands yet (a slow start): asked to end by a signal.
    link_.program.Terminate();
    closePhase_ = ClosePhase::WaitingForEnd;
    closeDeadline_ = now + kEndAfterExit;
  } else {
    Closed();
    Log("  [CloseEngine] OK: Already closed.");
  }
}

// Mirrors the hold handshake of RunJob: the status counts only after one wait step, the hold is
// repeated every two steps, and after 11 unconfirmed tries the program gets a signal and 2 s to
// end.
void EngineProgramLink::RunClose(double now) {
  switch (closePhase_) {
    case ClosePhase::HoldSent: {
      const double waited = now - phaseStart_;
      if (waited < waitSeconds_) return;
      if (AnswerStatus() == protocol::kIdle) {
        Log("  [AbordMoveSearch] OK");
        link_.commandFile.PutCharAt(protocol::kCommandByte, protocol::kExit);
        WriteHold(0);
        closePhase_ = ClosePhase::ExitSent;
        phaseStart_ = now;
      } else if (waited >= 2 * waitSeconds_) {
        Log("  [AbordMoveSearch] !Fehler");
        if (tries_ >= kTries) {
          Log("  [AbordMoveSearch] !!Canceled");
          if (ownsProgram_) link_.program.Terminate();
          closePhase_ = ClosePhase::WaitingForEnd;
          closeDeadline_ = now + kEndWithoutExit;
        } else {
          ++tries_;
          WriteHold(1);
          phaseStart_ = now;
        }
      }
      return;
    }
    // A "gone" mark gives the program 1 s more to end; no sign within one wait step gives it 2 s.
    case ClosePhase::ExitSent:
      if (Presence() == protocol::kGone) {
        closeAnswered_ = true;
        Log("  [CloseEngine] OK");
        closePhase_ = ClosePhase::WaitingForEnd;
        closeDeadline_ = now + kEndAfterExit;
      } else if (now - phaseStart_ >= waitSeconds_) {
        closeAnswered_ = true;
        Log("  [CloseEngine] !Fehler");
        closePhase_ = ClosePhase::WaitingForEnd;
        closeDeadline_ = now + kEndWithoutExit;
      }
      return;
    case ClosePhase::WaitingForEnd:
      // A program still running at the deadline is killed through Closed, which calls Bury.
      if (ownsProgram_ && link_.program.IsRunning()) {
        if (now < closeDeadline_) return;
        Log("  [CloseEngine] ended by force");
      } else if (!closeAnswered_) {
        Log("  [CloseEngine] OK");
      }
      Closed();
      return;
  }
}

void EngineProgramLink::Closed() {
  Bury();
  link_.CloseFiles();
  state_ = State::Closed;
  held_ = false;
  // The open asked for while closing runs now, with the side and index stored then.
  if (openPending_) {
    openPending_ = false;
    OpenNow(pendingSide_, pendingIndex_);
  }
}

// No handshake and no waiting: Bury kills the program at once.
void EngineProgramLink::EndNow() {
  if (ownsProgram_ && link_.program.IsRunning()) Log("  [CloseEngine] ended by force");
  Bury();
  link_.CloseFiles();
  state_ = State::Closed;
  jobs_.clear();
  openPending_ = false;
  searchWanted_ = false;
  searchActive_ = false;
}

// --- Jobs ------------------------------------------------------------------

void EngineProgramLink::Advance() {
  // One time for the whole pass; jobs run only once the program is present, so jobs queued during
  // a start wait.
  const double now = MonotonicSeconds();
  if (state_ == State::Starting || state_ == State::Present) {
    WatchProgram(now);
    // WatchProgram may have changed the state (a restart goes back to Starting), hence the second
    // check.
    if (state_ == State::Present) RunJob(now);
  } else if (state_ == State::Closing) {
    RunClose(now);
  }
}

bool EngineProgramLink::Busy() const {
  // A closed or failed link with no jobs left is not busy.
  return state_ == State::Starting || state_ == State::Closing || openPending_ || !jobs_.empty();
}

void EngineProgramLink::Settle(double seconds) {
  const double deadline = MonotonicSeconds() + seconds;
  // Advance runs at least once, even for 0 seconds, with 1 ms of sleep between passes.
  for (Advance(); Busy() && MonotonicSeconds() < deadline; Advance()) SleepSeconds(0.001);
}

// Every job goes through three phases: Begin decides whether a hold is needed, HoldSent waits
// until the engine reads idle, and CommandSent waits until it takes the command.
void EngineProgramLink::RunJob(double now) {
  if (jobs_.empty()) return;
  // A copy, because FinishJob removes the front job.
  const Job job = jobs_.front();
  switch (phase_) {
    case Phase::Begin:
      tries_ = 1;
      // The options it answered last are at hand now (a load goes before
      // any search): the rules go with them first.
      if (job.kind == JobKind::Search && !rulesTold_ && RulesToTell()) {
        rulesTold_ = true;
        Log("Engine.WriteOptions " + SideText());
        jobs_.push_front(Job{JobKind::Options, false});
        RunJob(now);
        return;
      }
      // An engine already held needs no new hold: a hold job ends at once and any other job sends
      // its command.
      if (held_) {
        if (job.kind == JobKind::Hold) {
          Log("  [AbordMoveSearch] OK");
          FinishJob();
        } else {
          SendCommand(now);
        }
        return;
      }
      // A hold job logs nothing here, since AbordMoveSearch has logged its own line.
      if (job.kind != JobKind::Hold) Log("Engine.AbordMoveSearch " + SideText());
      WriteHold(1);
      phase_ = Phase::HoldSent;
      phaseStart_ = now;
      return;
    case Phase::HoldSent: {
      // The status may still read "0" from before: it counts only after the
      // engine had time to see the hold.
      const double waited = now - phaseStart_;
      if (waited < waitSeconds_) return;
      if (AnswerStatus() == protocol::kIdle) {
        Log("  [AbordMoveSearch] OK");
        held_ = true;
        searchActive_ = false;
        // The search counts as given up unless another one is still queued.
        if (std::none_of(jobs_.begin(), jobs_.end(), [](const Job& j) { return j.kind == JobKind::Search; }))
          searchWanted_ = false;
        if (job.kind == JobKind::Hold) {
          FinishJob();
        } else {
          tries_ = 1;
          SendCommand(now);
        }
      } else if (waited >= 2 * waitSeconds_) {
        Log("  [AbordMoveSearch] !Fehler");
        if (tries_ >= kTries) {
          Log("  [AbordMoveSearch] !!Canceled");
          ProgramDied("it did not confirm a hold");
          return;
        }
        ++tries_;
        WriteHold(1);
        phaseStart_ = now;
      }
      return;
    }
    case Phase::CommandSent: {
      const char status = AnswerStatus();
      const bool search = job.kind == JobKind::Search;
      // A search is taken once the status leaves idle; an options command counts only when the
      // status reads done, and then its answer line is read.
      if (search ? status != protocol::kIdle : status == protocol::kDone) {
        if (search) {
          Log("  -> OK");
          searchActive_ = true;
        } else {
          link_.answerFile.Seek(protocol::kAnswerByte);
          const std::string answer = ReadLine(link_.answerFile);
          // An empty answer, read as "\r", gives empty options.
          OptionString = answer == "\r" ? "" : answer;
          Log("  [WriteOptions] OK");
          if (job.load) Log("  [LoadOptions] OK");
        }
        FinishJob();
      } else if (now - phaseStart_ >= waitSeconds_) {
        Log(search ? "  !Fehler" : "  [WriteOptions] !Fehler");
        if (tries_ >= kTries) {
          Log(search ? "  !!Canceled" : "  [WriteOptions] !!Canceled");
          ProgramDied("it did not take a command");
          return;
        }
        ++tries_;
        SendCommand(now);
      }
      return;
    }
  }
}

bool EngineProgramLink::RulesToTell() {
  // The leading blank lets an entry at the very start match; both "rules=" and "rules =" count.
  const std::string words = " " + LowerText(OptionString);
  if (words.find(" rules=") == std::string::npos && words.find(" rules =") == std::string::npos) return false;
  // Standard rules are 1 and any other rules 0; an option that already has this value is left
  // alone and false is returned.
  const float wanted = rules_ == RuleSet::Standard ? 1 : 0;
  if (Options("rules") == wanted) return false;
  Options("rules", wanted);
  return true;
}

void EngineProgramLink::FinishJob() {
  jobs_.pop_front();
  phase_ = Phase::Begin;
  // tries_ goes back to 0 with the phase at Begin.
  tries_ = 0;
}

std::string EngineProgramLink::CommandText() const {
  const Job& job = jobs_.front();
  // A load sends the options command with no text, which asks for the current options; a write
  // sends OptionString.
  if (job.kind == JobKind::Options)
    return std::string(1, protocol::kOptions) + (job.load ? "" : OptionString) + CrLf();
  // The command is built afresh at each send, so a GetField called before the send is still taken.
  protocol::Position position;
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y) position.squares[x][y] = static_cast<int8_t>(squares_[x][y]);
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) position.castling[i][j] = castling_[i][j] != 0;
  position.enPassantFile = enPassantFile_;
  return protocol::MoveCommandText(Side, position);
}

void EngineProgramLink::SendCommand(double now) {
  // Logged only on the first try; clearing the last lines lets this search's progress and
  // completion lines be logged again.
  if (tries_ == 1 && jobs_.front().kind == JobKind::Search) {
    Log("Engine.StartSearch [Private] " + SideText());
    lastProgressLine_.clear();
    lastCompletedLine_.clear();
  }
  link_.commandFile.Seek(protocol::kCommandByte);
  WriteText(link_.commandFile, CommandText());
  WriteHold(0);
  held_ = false;
  phase_ = Phase::CommandSent;
  phaseStart_ = now;
}

// --- What the game asks ----------------------------------------------------

void EngineProgramLink::GetField(const SquareTable& SpielFeld, const CastleTable& Roch, int16_t Enpass,
                                 RuleSet rules) {
  // Only stored; the next command built by CommandText uses it.
  rules_ = rules;
  squares_ = SpielFeld;
  castling_ = Roch;
  enPassantFile_ = Enpass;
}

void EngineProgramLink::StartMoveSearch() {
  Log("Engine.StartMoveSearch " + SideText());
  // A link closed after a failure starts its program anew.
  if (state_ == State::Closed && everOpened_) OpenNow(Side, EngineIndex);
  if (state_ != State::Starting && state_ != State::Present) {
    Log("  !Fehler [not opened]");
    return;
  }
  // A search asked for earlier and not sent yet gives way to this one.
  const bool frontSent = !jobs_.empty() && phase_ != Phase::Begin;
  jobs_.erase(std::remove_if(jobs_.begin() + (frontSent ? 1 : 0), jobs_.end(),
                             [](const Job& j) { return j.kind == JobKind::Search; }),
              jobs_.end());
  jobs_.push_back(Job{JobKind::Search});
  // So the rules are checked again before this search.
  rulesTold_ = false;
  searchWanted_ = true;
  searchActive_ = false;
}

void EngineProgramLink::AbordMoveSearch() {
  Log("Engine.AbordMoveSearch " + SideText());
  searchWanted_ = false;
  // Searches not sent yet are dropped; one whose hold is under way becomes
  // a plain hold.
  if (!jobs_.empty() && jobs_.front().kind == JobKind::Search && phase_ != Phase::CommandSent)
    jobs_.front().kind = JobKind::Hold;
  jobs_.erase(std::remove_if(jobs_.begin() + (jobs_.empty() ? 0 : 1), jobs_.end(),
                             [](const Job& j) { return j.kind == JobKind::Search; }),
              jobs_.end());
  // On a link that is not open only the queue is trimmed.
  if (state_ != State::Starting && state_ != State::Present) return;
  // Repeated calls do not pile up holds.
  if (jobs_.empty() || jobs_.back().kind != JobKind::Hold) jobs_.push_back(Job{JobKind::Hold});
}

// The number at the start of the answer line, logged as read and then clamped: 0 gives 0.001 and
// 1.5 gives 1.
float EngineProgramLink::SearchProgress() {
  link_.answerFile.Seek(protocol::kAnswerByte);
  const double progress = NumberAtStart(ReadLine(link_.answerFile));
  LogChanged(lastProgressLine_, "Engine.SearchProgress=" + NumText(progress));
  return static_cast<float>(Clamp(progress, 0.001, 1));
}

bool EngineProgramLink::MoveSearchCompleted() {
  // False until the engine has taken the search and that search is still wanted.
  if (!searchWanted_ || !searchActive_) return false;
  const char status = AnswerStatus();
  const bool done = status == protocol::kDone;
  // A zero status byte is shown as nothing.
  const std::string shown = status ? std::string(1, status) : "";
  LogChanged(lastCompletedLine_, "Engine.MoveSearchCompleted " + SideText() + ": " + (done ? "True" : "False") +
                                     " [" + shown + "]");
  // A later death is then followed by a fresh restart.
  if (done) restarts_ = 0;  // the program does its job
  return done;
}

int16_t EngineProgramLink::FoundMove() {
  Log("Engine.FoundMove " + SideText());
  // Two bytes at the answer position, combined by the protocol; the status is not checked here.
  const uint8_t low = link_.answerFile.GetByteAt(protocol::kAnswerByte);
  const uint8_t high = link_.answerFile.GetByteAt(protocol::kAnswerByte + 1);
  const int m = protocol::MoveFromAnswerBytes(low, high);
  Log("  -> " + NumText(m));
  return static_cast<int16_t>(m);
}

void EngineProgramLink::MoveTaken() { link_.answerFile.PutCharAt(protocol::kStatusByte, protocol::kIdle); }

}  // namespace zv
