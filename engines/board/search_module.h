// What an engine program's search offers its host: the options, the
// options menu text, loading a position and finding a move.
//
// The three bundled programs share the board, the option handling and the
// random source kept here and differ in OptionWidgets and FindMove. The
// bridge to an external engine has options of its own and a life of its own
// (Begin, CheckAlive, End). The host sets StopFlag and the stop poll
// (board.StopFlag, board.StopPoll) and receives the progress of a search and
// the module's log lines through the functions it sets.
#pragma once

#include <functional>
#include <string>

#include "chess/protocol.h"
#include "engines/board/engine_board.h"
#include "engines/board/random_source.h"

namespace zv::engines {

// The deepest search an options text can ask for. The menu's slider goes up
// to 4; the bound keeps a stray number from starting a search that would
// never end.
inline constexpr int kMaxSearchDepth = 8;

// An options text as the programs read it: lower case, runs of blanks
// shrunk to one, no blank before or after an "=", trimmed.
std::string NormalizedOptionsText(const std::string& text);

class SearchModule {
public:
  virtual ~SearchModule() = default;

  // The menu lines of the program's options, "$X$" standing for the menu
  // name; several lines joined by CR LF.
  virtual std::string OptionWidgets() const = 0;
  // The search, from the loaded position: the move number of the best move
  // (512x + 64y + 8zx + zy), 0 when there is no allowed move.
  virtual int FindMove(bool whiteToMove) = 0;

  // "searchdepth=.125" in the three bundled programs.
  virtual std::string DefaultOptions() const { return "searchdepth=.125"; }
  // Sets the search depth from an options text such as "searchdepth=.625"
  // (letter case and extra blanks do not matter): depth = the nearest
  // integer to (value + .125) * 4, halves to the even one, at least 1.
  virtual void ApplyOptions(const std::string& text);
  // "searchdepth=" + the slider value last applied (0 to 1) while it still
  // gives the depth searched, so the options menu shows the slider where the
  // player left it; otherwise the depth's own slider value (depth / 4 - .125).
  virtual std::string OptionsText() const;

  // Called once the program has announced itself to the game: "" when the
  // program is ready to take commands, else why it cannot play (it ends).
  virtual std::string Begin() { return ""; }
  // Called in every idle pass and after every command: "" while the program
  // can go on, else why it cannot (it ends without answering).
  virtual std::string CheckAlive() { return ""; }
  // Called once when the program ends.
  virtual void End() {}

  void LoadPosition(const protocol::Position& position) { board.LoadPosition(position); }

  void SetProgress(std::function<void(double)> progress) { progress_ = std::move(progress); }

  // Hands the progress of the running search (0 to 1) to the host.
  void WriteProgress(double value) {
    if (progress_) progress_(value);
  }

  void SetLog(std::function<void(const std::string&)> log) { log_ = std::move(log); }
  // A line in the program's log.
  void Log(const std::string& text) {
    if (log_) log_(text);
  }

  EngineBoard board;
  RandomSource random;

private:
  std::function<void(double)> progress_;
  std::function<void(const std::string&)> log_;
  double sliderValue_ = -1;  // the last value 0..1 applied; -1 for none
};

}  // namespace zv::engines
