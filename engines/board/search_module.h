// What an engine program's search offers its host: the options, the
// options menu text, loading a position and finding a move.
//
// The three programs share the board, the option handling and the random
// source kept here and differ in OptionWidgets and FindMove. The host sets
// StopFlag (board.StopFlag) and receives the progress of a search through
// the progress function.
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

class SearchModule {
public:
  virtual ~SearchModule() = default;

  // The menu lines of the program's options, "$X$" standing for the menu
  // name; several lines joined by CR LF.
  virtual std::string OptionWidgets() const = 0;
  // The search, from the loaded position: the move number of the best move
  // (512x + 64y + 8zx + zy), 0 when there is no allowed move.
  virtual int FindMove(bool whiteToMove) = 0;

  // "searchdepth=.125" in all three programs.
  std::string DefaultOptions() const { return "searchdepth=.125"; }
  // Sets the search depth from an options text such as "searchdepth=.625"
  // (letter case and extra blanks do not matter): depth = the nearest
  // integer to (value + .125) * 4, halves to the even one, at least 1.
  void ApplyOptions(const std::string& text);
  // "searchdepth=" + the depth's slider value (depth / 4 - .125).
  std::string OptionsText() const;

  void LoadPosition(const protocol::Position& position) { board.LoadPosition(position); }

  void SetProgress(std::function<void(double)> progress) { progress_ = std::move(progress); }

  // Hands the progress of the running search (0 to 1) to the host.
  void WriteProgress(double value) {
    if (progress_) progress_(value);
  }

  EngineBoard board;
  RandomSource random;

private:
  std::function<void(double)> progress_;
};

}  // namespace zv::engines
