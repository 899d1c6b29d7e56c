/*
 * Turns the game record's outcome and end reason into a GameResult, with a winner sign of +1, -1
 * or 0 and a reason phrase, and turns that into the sentence the end menus show. The Referee
 * overload reads the result through the referee's record.
 */
#include "shell/game_result.h"

namespace {

std::string ReasonWords(zv::EndReason reason) {
  switch (reason) {
    case zv::EndReason::Checkmate: return "checkmate";
    case zv::EndReason::Stalemate: return "stalemate";
    case zv::EndReason::BareKings: return "only the kings are left";
    case zv::EndReason::InsufficientMaterial: return "insufficient material";
    case zv::EndReason::FiftyMoves: return "the fifty-move rule";
    case zv::EndReason::Repetition: return "threefold repetition";
    // Any reason not listed gives empty text, so ResultText says only "White wins", "Black wins"
    // or "Draw".
    default: return "";
  }
}

}  // namespace

std::optional<GameResult> ResultOf(const zv::GameRecord& game) {
  const zv::GameResult result = game.Result();
  switch (result.outcome) {
    case zv::Outcome::Ongoing: return std::nullopt;
    case zv::Outcome::WhiteWins: return GameResult{1, ReasonWords(result.reason)};
    case zv::Outcome::BlackWins: return GameResult{-1, ReasonWords(result.reason)};
    case zv::Outcome::Draw: return GameResult{0, ReasonWords(result.reason)};
  }
  return std::nullopt;
}

std::optional<GameResult> ResultOf(const zv::Referee& referee) { return ResultOf(referee.Record()); }

std::string ResultText(const GameResult& result) {
  // For example, winner 0 with "stalemate" gives "Draw: stalemate".
  if (result.Winner == 0) return result.Reason.empty() ? "Draw" : "Draw: " + result.Reason;
  const std::string winner = result.Winner > 0 ? "White wins" : "Black wins";
  // For example, winner -1 with "checkmate" gives "Black wins by checkmate".
  return result.Reason.empty() ? winner : winner + " by " + result.Reason;
}
