// How a game ended, in the words of the end menus: a table of final moves
// from small positions, one for each end the referee knows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/game_result.h"

namespace {

struct Piece {
  int x, y;
  int16_t code;  // + White, - Black
};

struct Case {
  const char* name;
  std::vector<Piece> pieces;
  int fx, fy, tx, ty;  // the last move
  const char* text;    // "" while the game goes on
};

TEST(GameResult, TextsNameTheWinnerOrTheDraw) {
  const Case cases[] = {
      {"White mates: Qa7-g7 beside Kg6", {{6, 5, 6}, {0, 6, 5}, {7, 7, -6}}, 0, 6, 6, 6,
       "White wins by checkmate"},
      {"Black mates: Qa2-g2 beside Kg3", {{6, 2, -6}, {0, 1, -5}, {7, 0, 6}}, 0, 1, 6, 1,
       "Black wins by checkmate"},
      {"stalemate: Qg1-g6 with Kf7 against Kh8", {{5, 6, 6}, {6, 0, 5}, {7, 7, -6}}, 6, 0, 6, 5,
       "Draw: stalemate"},
      {"bare kings: Kxe5 takes the last piece", {{4, 3, 6}, {4, 4, -1}, {0, 7, -6}}, 4, 3, 4, 4,
       "Draw: only the kings are left"},
      {"the game goes on: Qa7-b7", {{6, 5, 6}, {0, 6, 5}, {7, 7, -6}}, 0, 6, 1, 6, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zv::SquareTable board{};
    for (const Piece& p : c.pieces) board[p.x][p.y] = p.code;
    zv::Referee referee;
    referee.GetField(board, zv::CastleTable{}, zv::kNoEnPassant);
    // As the game does: the move is judged first (which sets the mover's side).
    const int16_t fx = int16_t(c.fx), fy = int16_t(c.fy), tx = int16_t(c.tx), ty = int16_t(c.ty);
    ASSERT_TRUE(referee.Erlaubt(fx, fy, tx, ty));
    std::vector<int16_t> changed;
    int16_t kind = 0;
    referee.DoMove(fx, fy, tx, ty, changed, kind);
    const std::optional<GameResult> result = ResultOf(referee);
    EXPECT_EQ(result ? ResultText(*result) : std::string(), c.text);
    EXPECT_EQ(result.has_value(), referee.GameOver());
  }
}

TEST(GameResult, ReasonsReadInBothForms) {
  EXPECT_EQ(ResultText({1, "checkmate"}), "White wins by checkmate");
  EXPECT_EQ(ResultText({-1, "resignation"}), "Black wins by resignation");
  EXPECT_EQ(ResultText({0, "threefold repetition"}), "Draw: threefold repetition");
}

}  // namespace
