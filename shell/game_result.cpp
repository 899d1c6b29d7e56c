#include "shell/game_result.h"

std::optional<GameResult> ResultOf(const zv::Referee& referee) {
  const int16_t mated = referee.GetSide();
  if (referee.Mate()) return GameResult{static_cast<int16_t>(-mated), "checkmate"};
  if (referee.StaleMate()) return GameResult{0, "stalemate"};
  if (referee.Remis()) return GameResult{0, "only the kings are left"};
  return std::nullopt;
}

std::string ResultText(const GameResult& result) {
  if (result.Winner == 0) return "Draw: " + result.Reason;
  return std::string(result.Winner > 0 ? "White" : "Black") + " wins by " + result.Reason;
}
