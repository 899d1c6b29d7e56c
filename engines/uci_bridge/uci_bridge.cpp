/*
 * Puts an external UCI engine process behind the game's search interface. The constructor reads
 * the config. Begin starts the program and sends "uci" and "isready". FindMove computes the
 * allowed moves, then waits out any earlier stopped search, the handshake and readiness. It sends
 * the strength options, then "position fen" and "go ... searchmoves", and waits for "bestmove"
 * while watching for a hold from board.PollStop. Take stores the answer and the first move of the
 * latest "pv" from the engine's lines. Watch and Fail keep the first trouble in trouble_, which
 * CheckAlive reports and which makes later searches that have a choice answer 0.
 */
#include "engines/uci_bridge/uci_bridge.h"

#include <algorithm>
#include <cmath>

#include "platform/clock.h"
#include "text/text.h"

namespace zv::engines {
namespace {

// How long one wait for the engine lasts before the bridge looks at the
// signal file again (a hold must be seen within milliseconds).
constexpr double kSlice = 0.01;
// After "stop": how long a held bridge waits for the engine's "bestmove"
// before it answers without it.
constexpr double kStopAnswerSeconds = 0.03;
// Searches whose time is up get this long to answer after "stop".
constexpr double kStoppedSearchSeconds = 1;

// "" for a bare file name, else everything before the last slash: "/a/b.uci" gives "/a".
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

}  // namespace

// A config error is only kept here; Begin reports it.
UciBridge::UciBridge(std::string configPath) : configPath_(std::move(configPath)) {
  configError_ = ReadUciConfig(configPath_, config_);
}

// movetime 0 gives 0.1 s, 0.5 gives 1 s and 1 gives 10 s.
double UciBridge::MoveSeconds() const { return 0.1 * std::pow(100.0, moveTime_); }

// searchdepth=1 lies above 0.95, so it means no depth limit.
std::string UciBridge::DefaultOptions() const { return "searchdepth=1 strength=1 movetime=.5 rules=0"; }

void UciBridge::ApplyOptions(const std::string& text) {
  // Entries without "=" or without a number are skipped; a later entry for the same name overrides
  // an earlier one.
  for (const std::string& entry : UciWords(NormalizedOptionsText(text))) {
    const size_t equals = entry.find('=');
    if (equals == std::string::npos) continue;
    const std::string name = entry.substr(0, equals);
    // An entry's value must be a number ("nan" or "high" change nothing).
    double value = 0;
    if (!NumberAtStart(entry.substr(equals + 1), value) || !std::isfinite(value)) continue;
    if (name == "strength") {
      strength_ = Clamp(value, 0, 1);
    } else if (name == "movetime") {
      moveTime_ = Clamp(value, 0, 1);
    } else if (name == "searchdepth") {
      // (value + 0.125) * 4 rounded: 0.125 gives 1, 0.375 gives 2, 0.9 gives 4; 0 rounds to 0 and
      // is clamped up to 1.
      depthLimit_ = value >= 0.95 ? 0 : static_cast<int>(Clamp(std::nearbyint((value + 0.125) * 4), 1, 4));
    } else if (name == "rules") {
      // Only a value that rounds to 1 picks Standard; any other number picks Own.
      rules_ = std::nearbyint(value) == 1 ? RuleSet::Standard : RuleSet::Own;
    }
  }
}

std::string UciBridge::OptionsText() const {
  // The inverse of ApplyOptions: depth 2 is written as 0.375, no limit as 1.
  return "searchdepth=" + (depthLimit_ == 0 ? std::string("1") : NumText(depthLimit_ / 4.0 - 0.125)) +
         " strength=" + NumText(strength_) + " movetime=" + NumText(moveTime_) +
         " rules=" + (rules_ == RuleSet::Standard ? "1" : "0");
}

std::string UciBridge::OptionWidgets() const {
  const std::string name = config_.name.empty() ? "The external engine" : config_.name;
  return "label:.05,.15,.9,.05," + name + " plays through the Universal Chess Interface." + CrLf() +
         "label:.05,.25,.4,.05,Strength" + CrLf() +
         "slider:.05,.3,.4,.1,slider.bmp,$X$_strength" + CrLf() +
         "label:.05,.4,.4,.05,weakest              full strength" + CrLf() +
         "label:.55,.25,.4,.05,Time per move" + CrLf() +
         "slider:.55,.3,.4,.1,slider.bmp,$X$_movetime" + CrLf() +
         "label:.55,.4,.4,.05,0.1 s            1 s            10 s" + CrLf() +
         "label:.05,.55,.4,.05,Calculation Depth" + CrLf() +
         "slider:.05,.6,.4,.1,slider.bmp,$X$_searchdepth" + CrLf() +
         "label:.05,.7,.4,.05,      1   2   3   4   no limit" + CrLf() +
         // In widget lines "," separates fields: ";" stands for a comma.
         "label:.55,.55,.4,.2,The engine thinks for the time#13per move; or less when its#13depth is limited. It only#13plays moves the game allows.";
}

// Returns "" on success, else the first error: the config's, the lookup's or the start's.
std::string UciBridge::Begin() {
  if (!configError_.empty()) return configError_;
  std::string error;
  // A command with a slash is resolved against the config file's folder.
  programPath_ = FindUciProgram(config_.command[0], FolderOf(configPath_), error);
  if (programPath_.empty()) return config_.name + ": " + error;
  error = engine_.Start(programPath_, {config_.command.begin() + 1, config_.command.end()});
  if (!error.empty()) return config_.name + ": " + error;
  Log(config_.name + ": started " + programPath_);
  // The engine loads what it needs (Stockfish its network) on the first
  // "isready": asked now, before the first move.
  engine_.Send("uci");
  // handshakeStart_ starts the clock for "uciok" that Watch and FindMove check against
  // config_.waitSeconds.
  engine_.AskReady();
  handshakeStart_ = MonotonicSeconds();
  return "";
}

// Only the first reason is kept, so the log names the cause and not its consequences.
void UciBridge::Fail(const std::string& reason) {
  if (trouble_.empty()) trouble_ = config_.name + ": " + reason;
}

void UciBridge::FailNoAnswer(const std::string& answer, const std::string& command) {
  Fail("no \"" + answer + "\" from " + programPath_ + " within " + NumText(config_.waitSeconds) +
       " s of \"" + command + "\"");
}

void UciBridge::Take(const std::string& line) {
  const std::vector<std::string> words = UciWords(line);
  if (words.empty()) return;
  // Lines count only while a search runs; a "bestmove" arriving after the bridge answered still
  // ends searching_.
  if (words[0] == "bestmove" && searching_) {
    searching_ = false;
    // A bare "bestmove" leaves bestMove_ empty, so FindMove falls back to the pv or the first
    // move.
    bestMove_ = words.size() > 1 ? words[1] : "";
  } else if (words[0] == "info" && searching_) {
    const auto pv = std::find(words.begin(), words.end(), "pv");
    // pv[1] is the first move of the engine's current line.
    if (pv != words.end() && pv + 1 != words.end()) lastPv_ = pv[1];
  }
}

void UciBridge::Watch() {
  if (!trouble_.empty() || !engine_.Started()) return;
  std::string line;
  while (engine_.NextLine(line, 0)) Take(line);
  if (engine_.Ended()) {
    Fail("the engine program " + programPath_ + " has ended (" + engine_.EndText() + ")");
    return;
  }
  const double now = MonotonicSeconds();
  // A pending "stop" is timed from stoppedAt_; 0 means no stop was sent.
  if (!engine_.UciOk() && now - handshakeStart_ > config_.waitSeconds)
    FailNoAnswer("uciok", "uci");
  else if (searching_ && stoppedAt_ > 0 && now - stoppedAt_ > config_.waitSeconds)
    FailNoAnswer("bestmove", "stop");
}

// "" while the engine is fine.
std::string UciBridge::CheckAlive() {
  Watch();
  return trouble_;
}

// The engine gets 0.3 s after "quit" before it is killed.
void UciBridge::End() { engine_.Quit(0.3); }

// done() is tested first, then trouble, then a hold, then the deadline. Each read waits at most
// kSlice, so a hold is seen within about 10 ms.
template <class Done>
UciBridge::WaitResult UciBridge::WaitFor(Done&& done, double seconds, bool watchStop) {
  const double deadline = MonotonicSeconds() + seconds;
  std::string line;
  while (!done()) {
    if (!trouble_.empty()) return WaitResult::Failed;
    if (watchStop && board.PollStop()) return WaitResult::Stopped;
    const double left = deadline - MonotonicSeconds();
    if (left <= 0) return WaitResult::TimedOut;
    // When the engine has ended and no line is left, Watch sets trouble_, and the next pass
    // returns Failed.
    if (engine_.NextLine(line, std::min(left, kSlice)))
      Take(line);
    else if (engine_.Ended())
      Watch();  // names the end
  }
  return WaitResult::Done;
}

void UciBridge::SendEngineOptions() {
  // The config's options go out once per bridge, before the first strength setting.
  if (!configSent_) {
    for (const auto& [name, value] : config_.options) engine_.Send("setoption name " + name + " value " + value);
    configSent_ = true;
  }
  std::vector<std::string> lines;
  const auto& options = engine_.Options();
  if (engine_.HasOption("UCI_LimitStrength") && engine_.HasOption("UCI_Elo")) {
    const UciOption& elo = options.at("UCI_Elo");
    // Full strength switches the limit off and leaves the engine at its own best.
    if (strength_ >= 1) {
      lines.push_back("setoption name UCI_LimitStrength value false");
    } else {
      lines.push_back("setoption name UCI_LimitStrength value true");
      // For example UCI_Elo from 1000 to 3000 and strength 0.25 give 1500.
      lines.push_back("setoption name UCI_Elo value " +
                      NumText(std::nearbyint(elo.min + strength_ * std::max(0, elo.max - elo.min))));
    }
  } else if (engine_.HasOption("Skill Level")) {
    const UciOption& skill = options.at("Skill Level");
    lines.push_back("setoption name Skill Level value " +
                    NumText(std::nearbyint(skill.min + strength_ * std::max(0, skill.max - skill.min))));
  }
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  // strengthSent_ holds the last block sent, so an unchanged strength sends nothing.
  if (all == strengthSent_) return;
  for (const std::string& line : lines) {
    engine_.Send(line);
    Log(line);
  }
  strengthSent_ = all;
}

int UciBridge::AllowedAnswer(const std::string& text) const {
  for (int move : allowed_) {
    const std::string uci = UciMove(board, move);
    // An engine may leave out the promotion piece; a queen it is.
    if (text == uci || (uci.size() == 5 && text == uci.substr(0, 4))) return move;
  }
  return 0;
}

int UciBridge::FindMove(bool whiteToMove) {
  const int side = whiteToMove ? kWhite : kBlack;
  board.SearchSide = side;
  // allowed_ stays set for the whole search, since AllowedAnswer matches the engine's answers
  // against it.
  allowed_ = AllowedMoves(board, side, rules_);
  if (allowed_.empty()) return 0;
  const int first = allowed_[0];
  // A single allowed move is played without asking the engine.
  if (allowed_.size() == 1) return first;  // nothing to choose
  Watch();
  if (!trouble_.empty()) return 0;
  // A position UCI cannot show is not sent; the first allowed move is played and logged.
  const std::string problem = UciPositionProblem(board, side);
  if (!problem.empty()) {
    Log("position not shown to " + config_.name + " (" + problem + "): playing " + UciMove(board, first));
    return first;
  }
  // What to answer when the wait is cut short: nothing when the engine
  // failed (the program ends), else the first allowed move (the game holds
  // the bridge and takes no answer).
  auto cut = [&](WaitResult result) { return result == WaitResult::Failed ? 0 : first; };

  // A search stopped earlier must have ended before the next one starts.
  if (searching_) {
    // A search left running after a hold keeps searching_ true until its "bestmove" comes.
    engine_.Send("stop");
    const WaitResult result = WaitFor([&] { return !searching_; }, config_.waitSeconds, true);
    if (result == WaitResult::TimedOut)
      FailNoAnswer("bestmove", "stop");
    if (result != WaitResult::Done) return cut(result);
  }
  // Only the rest of the handshake time is waited: with 10 s allowed and "uci" sent 3 s ago, 7 s.
  WaitResult result = WaitFor([&] { return engine_.UciOk(); },
                              config_.waitSeconds - (MonotonicSeconds() - handshakeStart_), true);
  if (result == WaitResult::TimedOut)
    FailNoAnswer("uciok", "uci");
  if (result != WaitResult::Done) return cut(result);
  SendEngineOptions();
  // The "isready" after the options makes sure the engine took them before the search.
  engine_.AskReady();
  result = WaitFor([&] { return engine_.ReadyOwed() == 0; }, config_.waitSeconds, true);
  if (result == WaitResult::TimedOut)
    FailNoAnswer("readyok", "isready");
  if (result != WaitResult::Done) return cut(result);

  // The search, restricted to the moves the referee allows.
  const double seconds = MoveSeconds();
  // For example movetime 0.5 gives 1 s and "go movetime 1000".
  std::string go = "go movetime " + NumText(std::nearbyint(seconds * 1000));
  if (depthLimit_ > 0) go += " depth " + NumText(depthLimit_);
  // searchmoves limits the engine to the referee's moves.
  go += " searchmoves";
  for (int move : allowed_) go += " " + UciMove(board, move);
  engine_.Send("position fen " + Fen(board, side));
  engine_.Send(go);
  // The answer fields are reset so that Take fills them for this search only.
  searching_ = true;
  stoppedAt_ = 0;
  bestMove_.clear();
  lastPv_.clear();
  const double start = MonotonicSeconds();
  double nextProgress = start;
  result = WaitFor(
      [&] {
        const double now = MonotonicSeconds();
        if (now >= nextProgress) {
          // Progress follows the clock, is written every 0.1 s and is capped at 0.99.
          WriteProgress(std::min(0.99, (now - start) / seconds));
          nextProgress = now + 0.1;
        }
        return !searching_;
      },
      seconds + kStoppedSearchSeconds, true);
  // On trouble the bridge answers 0 and the program ends.
  if (result == WaitResult::Failed) return 0;
  if (result != WaitResult::Done) {
    // Held (or out of time): the engine's best so far.
    engine_.Send("stop");
    stoppedAt_ = MonotonicSeconds();
    // A hold gets 0.03 s for the answer; a search out of time gets the config's full wait, and
    // missing that fails the bridge.
    const double wait = result == WaitResult::Stopped ? kStopAnswerSeconds : config_.waitSeconds;
    result = WaitFor([&] { return !searching_; }, wait, false);
    if (result == WaitResult::Failed) return 0;
    // A held search that misses the 0.03 s goes on with searching_ still true.
    if (result == WaitResult::TimedOut && wait == config_.waitSeconds) {
      FailNoAnswer("bestmove", "stop");
      return 0;
    }
  }
  const int pv = AllowedAnswer(lastPv_);
  // searching_ stays true, so the next FindMove first waits for this search's "bestmove".
  if (searching_) return pv != 0 ? pv : first;  // stopped before it answered
  const int move = AllowedAnswer(bestMove_);
  if (move != 0) return move;
  // An answer that is not allowed is replaced by the last pv move if that one is allowed, else by
  // the first allowed move.
  const int instead = pv != 0 ? pv : first;
  Log(config_.name + " answered \"" + bestMove_ + "\", which is not allowed here: playing " +
      UciMove(board, instead) + " instead");
  return instead;
}

}  // namespace zv::engines
