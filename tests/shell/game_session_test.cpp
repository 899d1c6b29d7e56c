// The game in progress without a window: the shown position lags the
// referee's by the move whose scene is playing, and a new game forgets
// everything of the old one.

#include <gtest/gtest.h>

#include <array>

#include "shell/board_figures.h"
#include "shell/game_session.h"

namespace {

void PlayShown(GameSession& game, int fx, int fy, int tx, int ty) {
  game.RefereeOnShown();
  ASSERT_TRUE(game.Allows(int16_t(fx), int16_t(fy), int16_t(tx), int16_t(ty)));
  game.Play(int16_t(fx), int16_t(fy), int16_t(tx), int16_t(ty));
  game.ShowPlayed();
}

TEST(GameSession, ShownPositionFollowsOnlyWhenTheSceneHasEnded) {
  GameSession game;
  EXPECT_EQ(game.SideToMove(), 1);
  EXPECT_TRUE(game.IsPieceToMove(4, 1));
  EXPECT_FALSE(game.IsPieceToMove(4, 6));
  EXPECT_FALSE(game.IsPieceToMove(-1, 0));

  PlayedMove move = game.Play(4, 1, 4, 3);  // e4
  EXPECT_EQ(move.MoveVal, 1);
  EXPECT_EQ(move.Changed, (std::vector<int16_t>{4, 1, 4, 3}));
  EXPECT_EQ(game.SideToMove(), -1);
  EXPECT_EQ(game.ShownPiece(4, 1), 1) << "the board shows the move only after its scene";
  game.ShowPlayed();
  EXPECT_EQ(game.ShownPiece(4, 3), 1);
  EXPECT_EQ(game.ShownEnPassantFile(), 4);
  EXPECT_TRUE(game.IsPieceToMove(4, 6));
}

TEST(GameSession, NewGameClearsTheEndOfTheLastOne) {
  GameSession game;
  // Fool's mate.
  PlayShown(game, 5, 1, 5, 2);
  PlayShown(game, 4, 6, 4, 4);
  PlayShown(game, 6, 1, 6, 3);
  PlayShown(game, 3, 7, 7, 3);
  EXPECT_TRUE(game.Mate());
  EXPECT_TRUE(game.GameOver());
  game.NewGame();
  EXPECT_FALSE(game.GameOver());
  EXPECT_EQ(game.SideToMove(), 1);
  EXPECT_EQ(game.ShownPiece(3, 0), 5);
  EXPECT_EQ(game.ShownPiece(7, 3), 0);
}

TEST(BoardFigures, CastlingStartsKingAndRookAsPartners) {
  GameSession game;
  for (auto [fx, fy, tx, ty] : {std::array{4, 1, 4, 3}, {4, 6, 4, 4}, {6, 0, 5, 2},
                                {1, 7, 2, 5}, {5, 0, 2, 3}, {6, 7, 5, 5}})
    PlayShown(game, fx, fy, tx, ty);
  BoardFigures figures;
  figures.Reset();
  const zv::SquareTable before = game.Shown();
  game.RefereeOnShown();
  figures.StartMove(before, game.Play(4, 0, 6, 0));
  EXPECT_TRUE(figures.AnyBusy(before));
  const zv::AnimationRecord& king = figures.Records.At(4, 0);
  const zv::AnimationRecord& rook = figures.Records.At(7, 0);
  EXPECT_EQ(king.Mode, zv::kModeCastling);
  EXPECT_EQ(rook.Mode, zv::kModeCastling);
  EXPECT_EQ(king.PartnerX, 7);
  EXPECT_EQ(rook.PartnerX, 4);
  EXPECT_EQ(king.Number, rook.Number) << "one variant number per move";
  // Without armies every step ends at once: the scene ends within a few frames.
  bool finished = false;
  for (int frame = 0; frame < 20 && !finished; ++frame)
    finished = figures.Draw(before, nullptr, nullptr);
  EXPECT_TRUE(finished);
  EXPECT_FALSE(figures.AnyBusy(before));
}

}  // namespace
