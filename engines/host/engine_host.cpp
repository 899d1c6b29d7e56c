/*
 * Runs an engine program's side of the file protocol with the game. StartEngine reads the side and
 * options, opens the command, answer and signal files, and writes the present mark, the idle
 * status, a heartbeat and the options menu. Run then repeats IdlePass, which polls the signal file
 * through StopEngine, takes one waiting command per release through TakeCommand, and waits between
 * passes. The constructor routes the search's progress, log and stop poll back into this host, and
 * the destructor clears them. EndEngine is the single way out: it marks the command file gone and
 * ends the search, once.
 */
#include "engines/host/engine_host.h"

#include <cmath>
#include <csignal>

#include "platform/clock.h"
#include "platform/record_file_name.h"
#include "text/line_io.h"
#include "text/text.h"

namespace zv::engines {
namespace {

// Written from a signal handler, so it is a volatile sig_atomic_t; any nonzero value means the
// program is to end.
volatile std::sig_atomic_t endSignal = 0;

// How long the hold record must stay unchanged before the poll (without a
// watch on the signal file) slows down.
constexpr double kBusySpell = 0.25;

}  // namespace

void RequestEngineEnd(int signal) { endSignal = signal; }

EngineHost::EngineHost(SearchModule& search) : search_(search) {
  // The search calls these while it runs; the destructor resets them so the search is left holding
  // no callbacks into a destroyed host.
  search_.SetProgress([this](double value) { WriteProgress(value); });
  search_.SetLog([this](const std::string& text) { Protokoll(text); });
  search_.board.StopPoll = [this] { return SearchMustStop(); };
}

EngineHost::~EngineHost() {
  search_.SetProgress(nullptr);
  search_.SetLog(nullptr);
  search_.board.StopPoll = nullptr;
}

std::string EngineHost::FileName(const std::string& name) const {
  return protocol::kFromEngineFolder + name;
}

bool EngineHost::StartEngine(const std::string& argumentText) {
  search_.random.SeedFromEnvironmentOrClock();

  std::string text = argumentText;
  // Blanks become commas, so "-1 searchdepth=1" and "-1,searchdepth=1" both give side -1 and
  // options "searchdepth=1".
  for (char& c : text)
    if (c == ' ') c = ',';
  const double side = std::nearbyint(NumberAtStart(text));
  const size_t comma = text.find(',');
  const std::string options = comma == std::string::npos ? "" : text.substr(comma + 1);
  if (side != 1 && side != -1) {
    error_ = "the side must be 1 or -1, not \"" + argumentText + "\"";
    return false;
  }
  EngineSide = static_cast<int>(side);

  struct {
    RecordFile& file;
    std::string name;
    int recordLength;
  } shared[] = {{commandFile_, FileName(protocol::CommandFileName(EngineSide)), 1},
                {answerFile_, FileName(protocol::AnswerFileName(EngineSide)), 1},
                {signalFile_, FileName(protocol::kSignalFileName), 4}};
  // The first file that fails to open stops start-up with its error, before anything has been
  // written.
  for (auto& entry : shared)
    if (!entry.file.Open(entry.name, entry.recordLength)) {
      error_ = entry.file.Error();
      return false;
    }
  log_.Open(protocol::EngineLogFileName(EngineSide));  // a log that fails stays silent
  signalWatch_.Watch(ResolveFileName(FileName(protocol::kSignalFileName)));

  // The defaults first, then the options the game passed on the command
  // line, so that the player's choice survives a restart of the program.
  search_.ApplyOptions(search_.DefaultOptions());
  search_.ApplyOptions(options);

  commandFile_.Seek(1);
  WriteText(commandFile_, std::string{protocol::kPresent, protocol::kNoCommand});
  answerFile_.Seek(1);
  WriteText(answerFile_, std::string{protocol::kIdle});
  // A heartbeat written here means the first StopEngine poll does not find a stale one before the
  // game has written its own.
  signalFile_.PutSingle(protocol::kHeartbeatRecord, static_cast<float>(SecondsSinceMidnight()));
  WriteOptionsMenu();
  // Set so that no command is taken until a hold has cleared it in StopEngine.
  CommandTaken = true;
  lastChange_ = MonotonicSeconds();
  const std::string trouble = search_.Begin();
  // True is still returned: the present mark is already written, and the first IdlePass then
  // returns false.
  if (!trouble.empty()) EndEngine(trouble, true);
  return true;
}

void EngineHost::WriteOptionsMenu() {
  const std::string name = FileName(protocol::OptionsMenuFileName(EngineSide));
  const std::string menu = protocol::OptionsMenuName(EngineSide);
  const std::string confirm = "Write" + menu + " SetMenu_EngineOptions";
  std::string widgets = search_.OptionWidgets();
  // Each "$X$" placeholder in the widget text becomes this side's menu name.
  for (size_t at = widgets.find("$X$"); at != std::string::npos; at = widgets.find("$X$", at))
    widgets.replace(at, 3, menu);
  // Written afresh: a longer menu of an earlier engine leaves nothing behind.
  DeleteFile(name);
  RecordFile file;  // file 4
  if (!file.Open(name)) return;
  WriteLines(file, {menu + RepeatText("," + confirm, 2), "2,2,c", "braun.bmp", "letter.bmp",
                    "picture:0,0,1,.1,mmain.bmp",
                    "button:.3,.9,.4,.09,button.bmp,OK," + confirm, widgets, "end"});
}

void EngineHost::Run() {
  while (IdlePass()) {
  }
}

// The end signal is checked first, then the heartbeat and hold, then the search's health. A
// command is taken only while released and not yet taken, so each release takes one command.
bool EngineHost::IdlePass() {
  if (endSignal) EndEngine("ended by signal " + NumText(endSignal));
  if (!ended_) StopEngine();
  if (!ended_) {
    const std::string trouble = search_.CheckAlive();
    if (!trouble.empty()) EndEngine(trouble, true);
  }
  if (ended_) return false;
  if (!StopFlag && !CommandTaken) {
    TakeCommand();
    if (ended_) return false;
  }
  if (WaitInIdle) WaitForGame();
  return true;
}

void EngineHost::WaitForGame() {
  const double now = MonotonicSeconds();
  // lastChange_ is the time the hold flag last flipped. For example, 0.1 s after a release the
  // pass sleeps BusyPollSeconds, but after 0.3 s it sleeps QuietPollSeconds.
  if (StopFlag != lastStopFlag_) lastChange_ = now;
  lastStopFlag_ = StopFlag;
  if (signalWatch_.Watching())
    signalWatch_.Wait(WaitSeconds);
  else
    SleepSeconds(now - lastChange_ < kBusySpell ? BusyPollSeconds : QuietPollSeconds);
}

void EngineHost::StopEngine() {
  const double heartbeat = signalFile_.GetSingle(protocol::kHeartbeatRecord);
  // A heartbeat that is no number at all counts as stale as well.
  if (std::isnan(heartbeat) || protocol::HeartbeatStale(heartbeat, SecondsSinceMidnight())) {
    EndEngine("the game's heartbeat is stale");
    return;
  }
  // A held engine acknowledges with the idle status and becomes ready for the next command.
  StopFlag = signalFile_.GetSingle(protocol::HoldRecord(EngineSide)) != 0;
  search_.board.StopFlag = StopFlag;
  if (StopFlag) {
    CommandTaken = false;
    answerFile_.PutCharAt(protocol::kStatusByte, protocol::kIdle);
  }
}

// This makes the same checks as StopEngine but writes nothing and ends nothing, so a search only
// stops and TakeCommand still answers.
bool EngineHost::SearchMustStop() {
  if (endSignal) return true;
  const double heartbeat = signalFile_.GetSingle(protocol::kHeartbeatRecord);
  if (std::isnan(heartbeat) || protocol::HeartbeatStale(heartbeat, SecondsSinceMidnight())) return true;
  return signalFile_.GetSingle(protocol::HoldRecord(EngineSide)) != 0;
}

void EngineHost::TakeCommand() {
  // The status turns to running before the command is acted on, and an unknown command is still
  // answered with done.
  const char command = commandFile_.GetCharAt(protocol::kCommandByte);
  answerFile_.PutCharAt(protocol::kStatusByte, protocol::kRunning);
  CommandTaken = true;
  switch (command) {
    case protocol::kExit:
      EndEngine("ended by the game");
      return;
    case protocol::kOptions: {
      commandFile_.Seek(protocol::kCommandDataByte);
      std::string options = ReadLine(commandFile_);
      if (options == "\r") options.clear();  // nothing there at all
      if (!options.empty()) search_.ApplyOptions(options);
      answerFile_.Seek(protocol::kAnswerByte);
      WriteLine(answerFile_, search_.OptionsText());
      break;
    }
    case protocol::kSearchMove: {
      commandFile_.Seek(protocol::kMoveSquaresByte);
      const auto position = protocol::ParsePositionText(ReadLine(commandFile_));
      int move = 0;  // a position cut short gets the answer "no move"
      if (position) {
        search_.LoadPosition(*position);
        move = search_.FindMove(protocol::WhiteToMove(commandFile_.GetCharAt(protocol::kMoveSideByte)));
      }
      // A program that lost what it plays with (the bridge's external
      // engine) answers nothing: the game sees it gone.
      const std::string trouble = search_.CheckAlive();
      // This ends the program without answering and without the done status.
      if (!trouble.empty()) {
        EndEngine(trouble, true);
        return;
      }
      answerFile_.Seek(protocol::kAnswerByte);
      WriteText(answerFile_, protocol::MoveAnswerBytes(move));
      break;
    }
    default:
      break;
  }
  // This is reached by every command except the end command and a search whose module is no longer
  // alive.
  answerFile_.PutCharAt(protocol::kStatusByte, protocol::kDone);
}

void EngineHost::WriteProgress(double value) {
  answerFile_.Seek(protocol::kStatusByte);
  // The running mark is followed by the value, written as one line from the status byte on.
  WriteLine(answerFile_, protocol::kRunning + NumText(value));
}

void EngineHost::Protokoll(const std::string& text) { log_.Write(text); }

void EngineHost::EndEngine(const std::string& reason, bool trouble) {
  // Only the first call counts; later reasons are neither logged nor kept.
  if (ended_) return;
  commandFile_.PutCharAt(protocol::kPresenceByte, protocol::kGone);
  Protokoll(reason);
  ended_ = true;
  troubled_ = trouble;
  endReason_ = reason;
  search_.End();
}

}  // namespace zv::engines
