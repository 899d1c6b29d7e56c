/*
 * Picks a move for the side to move by a negamax search with alpha-beta bounds on the shared
 * board. FindMove takes its own pieces in a random order and tries each allowed target through
 * EvaluateMove. EvaluateMove makes the move, flips SearchSide to the answering side, and either
 * recurses over the replies or scores the leaf with Evaluate, then flips back and takes the move
 * back. Moves are packed as 512 * x + 64 * y + target. A raised board.StopFlag ends the search
 * early at every level.
 */
#include "engines/ostrel/ostrel_search.h"

#include <vector>

#include "text/text.h"

namespace zv::engines {

std::string OstrelSearch::OptionWidgets() const {
  return "label:.05,.25,.4,.05,Calculation Depth" + CrLf() +
         "slider:.05,.3,.4,.1,slider.bmp,$X$_searchdepth" + CrLf() +
         "label:.05,.4,.4,.22,      1   2   3   4      "
         "#13#131 knows the rules#132 a bit better#133 normal#134 quiet good" + CrLf() +
         "label:.55,.3,.4,.2,This engine is a speed-optimized#13version of the Standard-engine."
         "#13Due to this there's no#13large differece betweet theese#13engines. - But it's faster.";
}

int OstrelSearch::FindMove(bool whiteToMove) {
  board.SearchSide = whiteToMove ? kWhite : kBlack;
  // best also bounds the replies' window, so it must start below any value a move can get.
  double best = -3000;
  int move = 0;
  // The own pieces, x outer and y inner, taken out in a random order.
  std::vector<int> squares;
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y)
      if (SignOf(board.Board(x, y)) == board.SearchSide) squares.push_back(8 * x + y);
  const int count = static_cast<int>(squares.size());
  for (int taken = 0; taken < count;) {
    // Picks one of the count - taken squares still left: with 10 left and a draw of 0.35, k is 3.
    const int k = static_cast<int>((count - taken) * random.Next());
    const int square = squares[k];
    squares.erase(squares.begin() + k);
    ++taken;
    // The square was packed as 8 * x + y, so 29 gives x 3 and y 5.
    const int x = square >> 3, y = square & 7;
    const uint64_t allowed = board.AllowedTargets(x, y);
    for (int t = 0; t < 64; ++t) {
      // Progress counts the pieces taken: with 8 pieces, every target of the third shows 0.375.
      WriteProgress(static_cast<double>(taken) / count);
      if (allowed >> t & 1) {
        bool special = false;
        // The answering side searches in (-3000, -best): once one of its replies reaches -best,
        // this move can score no more than best and its replies stop.
        const double v = -EvaluateMove(x, y, t >> 3, t & 7, 1, -3000, -best, special);
        // Told to stop: the best move so far, else the one being looked at.
        if (board.StopFlag) return move != 0 ? move : 512 * x + 64 * y + t;
        if (v > best) {
          best = v;
          // For example x 1, y 0 and target 18 give 530.
          move = 512 * x + 64 * y + t;
        } else if (v == best && special) {
          move = 512 * x + 64 * y + t;
        }
      }
    }
  }
  // 0 when none of the own pieces has an allowed target.
  return move;
}

double OstrelSearch::EvaluateMove(int x, int y, int zx, int zy, int depth, double alpha,
                                  double beta, bool& Special) {
  // Returns before the board is touched, so no TakeBack is owed.
  if (board.StopFlag) return 0;
  Special = false;
  // Every path from here must reach TakeBack below, or the shared board keeps this move.
  const MoveUndo undo = board.MakeMove(x, y, zx, zy);
  if (undo.enPassant) Special = true;
  board.SearchSide = -board.SearchSide;  // the side to answer
  double value = 0;
  bool any = false;
  if (depth < board.SearchDepth) {
    // best keeps the highest reply that did not raise alpha; it becomes the value when none does.
    double best = -3000;
    bool raised = false, cut = false;
    ForEachAllowedMove(board, [&](int ax, int ay, int azx, int azy) {
      any = true;
      bool answerSpecial = false;
      // The window is swapped and negated for the next side, as negamax needs.
      const double v = -EvaluateMove(ax, ay, azx, azy, depth + 1, -beta, -alpha, answerSpecial);
      if (v >= beta) {
        value = beta;
        cut = true;
        // Returning false ends the loop over the replies.
        return false;
      }
      if (v > alpha) {
        alpha = v;
        value = v;
        raised = true;
      } else if (v > best) {
        best = v;
      }
      return !board.StopFlag;
    });
    if (!cut && !raised) value = best;
  } else {
    // At the depth limit, mate and stalemate are still found through HasLegalMove.
    any = board.HasLegalMove(board.SearchSide);
    value = Evaluate(board.SearchSide);
  }
  if (!any) {
    if (InCheck(board.Board, board.SearchSide)) {
      Special = true;
      // Capped at beta: with beta 5 the value is -2000, with beta -2500 it is -2500.
      value = MinOf(-2000, beta);  // mated
    } else {
      value = MinOf(beta, 0);  // stalemate
    }
  }
  // Flipped back before TakeBack so the caller sees its own side again.
  board.SearchSide = -board.SearchSide;
  // Counted with the move still made: only two pieces left scores 0.
  if (board.OccupiedSquares() == 2) value = 0;  // bare kings
  board.TakeBack(undo);
  return value;
}

// sum is Material + PawnRanks / 7 - Pawns / 2: Material 3, PawnRanks 10 and 4 pawns give 34 / 14,
// about 2.43. The sum is negated when side is kBlack.
double OstrelSearch::Evaluate(int side) const {
  // Each pawn adds rank / 7 - 0.5 for either colour.
  const double sum =
      (14.0 * board.Material() + 2.0 * board.PawnRanks() - 7.0 * board.Pawns()) / 14.0;
  return side == kBlack ? -sum : sum;
}

}  // namespace zv::engines
