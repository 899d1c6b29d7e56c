// The bridge to an external chess engine: an engine program like the
// bundled ones towards the game (the same host, files and options menu),
// which hands each search to an engine spoken to through the Universal Chess
// Interface (UCI), Stockfish by default.
//
// It only ever answers moves the game's referee allows: the engine is told
// to choose among exactly those moves ("go searchmoves"), promotion is
// always to a queen, and an answer outside them is replaced by an allowed
// move (and logged). When the external engine is missing, does not answer
// the handshake, stops answering or dies, the bridge says so in its log and
// ends like a dead engine program ("O"), so the game notices.
//
// Options (the options text, as the game keeps it):
//   strength=S     0 (weakest) to 1 (full strength): the engine's UCI_Elo
//                  between its limits where it has UCI_LimitStrength and
//                  UCI_Elo, else its "Skill Level" between its limits
//   movetime=T     thinking time per move, 0 to 1 for 0.1 s to 10 s
//                  (0.1 * 100^T seconds: .5 is one second)
//   searchdepth=D  as the bundled engines' depth slider, D < .95 giving the
//                  depths 1 to 4 (.125, .375, .625, .875); from .95 on, no
//                  depth limit
//   rules=R        0 the game's own rules, 1 standard queen-side castling
#pragma once

#include <string>
#include <vector>

#include "engines/board/search_module.h"
#include "engines/uci_bridge/uci_config.h"
#include "engines/uci_bridge/uci_engine.h"
#include "engines/uci_bridge/uci_position.h"

namespace zv::engines {

class UciBridge : public SearchModule {
public:
  // `configPath`: the file naming the external engine (see uci_config.h).
  explicit UciBridge(std::string configPath);

  std::string OptionWidgets() const override;
  int FindMove(bool whiteToMove) override;

  std::string DefaultOptions() const override;
  void ApplyOptions(const std::string& text) override;
  std::string OptionsText() const override;

  std::string Begin() override;
  std::string CheckAlive() override;
  void End() override;

  // The options as numbers.
  double Strength() const { return strength_; }
  double MoveSeconds() const;
  int DepthLimit() const { return depthLimit_; }  // 0 for none
  RuleSet Rules() const { return rules_; }
  const UciConfig& Config() const { return config_; }

private:
  enum class WaitResult { Done, Stopped, TimedOut, Failed };
  // One line of the engine's output: the answer of the running search, or
  // its line of play so far.
  void Take(const std::string& line);
  // Reads what the engine wrote without waiting and checks that it is alive
  // and keeps to its time limits; sets trouble_ when not.
  void Watch();
  // Reads the engine's lines until done() holds, the time runs out, trouble
  // comes up or (with watchStop) the search is told to stop.
  template <class Done>
  WaitResult WaitFor(Done&& done, double seconds, bool watchStop);
  // The options of strength, and once those of the config file, when they
  // differ from what the engine was last told.
  void SendEngineOptions();
  // The allowed move of the running search a UCI move text names; 0 if none.
  int AllowedAnswer(const std::string& text) const;
  void Fail(const std::string& reason);
  // No `answer` within the waiting time of the config after `command`.
  void FailNoAnswer(const std::string& answer, const std::string& command);

  std::string configPath_;
  UciConfig config_;
  std::string configError_;
  std::string programPath_;
  UciEngine engine_;
  std::string trouble_;
  double handshakeStart_ = 0;
  bool configSent_ = false;
  std::string strengthSent_;
  // A "go" whose "bestmove" has not come yet (also one the bridge stopped).
  bool searching_ = false;
  double stoppedAt_ = 0;
  std::string bestMove_;
  std::string lastPv_;
  std::vector<int> allowed_;  // of the running search

  double strength_ = 1;
  double moveTime_ = 0.5;
  int depthLimit_ = 0;
  RuleSet rules_ = RuleSet::Own;
};

}  // namespace zv::engines
