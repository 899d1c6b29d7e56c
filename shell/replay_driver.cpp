/*
 * Keeps the replay's place as a ply counter from 0 to the game's length, along with a pause flag
 * and the seconds waited since the last move. Stepping, pausing and each move that falls due reset
 * that wait, and Stop returns every field to its default.
 */
#include "shell/replay_driver.h"

#include <algorithm>
#include <utility>

void ReplayDriver::Start(int plies, std::string players, std::string resultText) {
  active_ = true;
  paused_ = false;
  ply_ = 0;
  // A negative length becomes an empty game, so AtEnd holds at once.
  plies_ = std::max(plies, 0);
  waited_ = 0;
  players_ = std::move(players);
  resultText_ = std::move(resultText);
}

void ReplayDriver::Stop() { *this = ReplayDriver(); }

void ReplayDriver::TogglePause() {
  if (!active_) return;
  paused_ = !paused_;
  waited_ = 0;
}

std::optional<int> ReplayDriver::StepForward() {
  if (!active_ || AtEnd()) return std::nullopt;
  waited_ = 0;
  // Returns the index of the move to play and then counts it: from ply 3 it returns 3, and Ply()
  // then reads 4.
  return ply_++;
}

std::optional<int> ReplayDriver::StepBack() {
  if (!active_ || ply_ == 0) return std::nullopt;
  paused_ = true;  // automatic play would take the player straight on again
  waited_ = 0;
  return --ply_;
}

float ReplayDriver::WaitSeconds(float gameSpeed) {
  // At the standard speed (0.01) a move waits 0.8 seconds for the next.
  const float speed = std::max(gameSpeed, 0.001f);
  // At speed 0.002 the wait is 4 seconds; every speed of 0.04 or more waits the least, 0.2
  // seconds.
  return std::clamp(0.008f / speed, 0.2f, 4.0f);
}

bool ReplayDriver::Due(float seconds, float gameSpeed) {
  if (!active_ || paused_ || AtEnd()) return false;
  // A negative pass time counts as zero, so the wait never shrinks.
  waited_ += std::max(seconds, 0.0f);
  if (waited_ < WaitSeconds(gameSpeed)) return false;
  waited_ = 0;
  return true;
}

std::string ReplayDriver::StatusText() const {
  if (!active_) return {};
  std::string text = "Replay: " + players_ + "\n";
  if (ply_ == 0) {
    text += "start position";
  } else {
    // Ply 1 is White's first move, ply 2 Black's answer: both are move 1.
    text += "move " + std::to_string((ply_ + 1) / 2) + (ply_ % 2 == 0 ? "..." : "") + " of " +
            std::to_string((plies_ + 1) / 2);
  }
  if (AtEnd() && !resultText_.empty()) text += ": " + resultText_;
  text += paused_ ? "\nSpace: go on, Left/Right: step" : "\nSpace: pause, Left/Right: step";
  return text;
}
