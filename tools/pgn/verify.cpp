// Checking a shipped game against its recorded result and notation.
#include "tools/pgn/verify.h"

namespace zv {
namespace {

// Only trailing marks go: "Nf3!?" becomes "Nf3", while a mark elsewhere stays and later fails the
// comparison.
std::string WithoutMarks(std::string move) {
  while (!move.empty() && (move.back() == '!' || move.back() == '?')) move.pop_back();
  return move;
}

}  // namespace

std::string CheckShippedGame(const PgnGame& game) {
  const GameRecord& record = game.record;
  const std::optional<Outcome> recorded = OutcomeOfText(game.resultText);
  // Text that does not parse and "*" fail alike.
  if (!recorded || *recorded == Outcome::Ongoing) return "no result recorded";
  const GameResult result = record.Result();
  // Only checkmate and stalemate are held against the recorded result; games ending otherwise may
  // record any finished result.
  const bool ruleEnd = result.reason == EndReason::Checkmate || result.reason == EndReason::Stalemate;
  if (ruleEnd && result.outcome != *recorded)
    return "ends in " + ReasonText(result) + " but records " + game.resultText;
  for (size_t i = 0; i < record.Moves().size(); ++i) {
    const std::string& written = WithoutMarks(game.writtenMoves[i]);
    const std::string& san = record.Moves()[i].san;
    // The comparison is exact, so "Nf3" fails where the rules write "Nf3+".
    if (written != san) return "move \"" + game.writtenMoves[i] + "\" is written \"" + san + "\" by the rules";
  }
  return "";
}

}  // namespace zv
