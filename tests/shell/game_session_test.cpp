// The game in progress without a window: the shown position lags the
// record's by the move whose scene is playing, takes back and loads at
// once, and a new game forgets everything of the old one.

#include <gtest/gtest.h>

#include <array>
#include <random>

#include "chess/pgn.h"
#include "tests/chess/random_games.h"

#include "shell/board_figures.h"
#include "shell/game_session.h"

namespace {

void PlayShown(GameSession& game, int fx, int fy, int tx, int ty) {
  ASSERT_TRUE(game.Allows(int16_t(fx), int16_t(fy), int16_t(tx), int16_t(ty)));
  ASSERT_TRUE(game.Play(int16_t(fx), int16_t(fy), int16_t(tx), int16_t(ty)));
  game.ShowPlayed();
}

TEST(GameSession, ShownPositionFollowsOnlyWhenTheSceneHasEnded) {
  GameSession game;
  EXPECT_EQ(game.SideToMove(), 1);
  EXPECT_TRUE(game.IsPieceToMove(4, 1));
  EXPECT_FALSE(game.IsPieceToMove(4, 6));
  EXPECT_FALSE(game.IsPieceToMove(-1, 0));

  EXPECT_FALSE(game.Allows(4, 6, 4, 4)) << "a piece of the side not to move";
  ASSERT_TRUE(game.Play(4, 1, 4, 3));  // e4
  const zv::PlayedMove& move = game.Moves().back();
  EXPECT_EQ(move.MoveVal(), 1);
  EXPECT_EQ(move.Changed(), (std::vector<int16_t>{4, 1, 4, 3}));
  EXPECT_EQ(move.san, "e4");
  EXPECT_EQ(game.SideToMove(), -1);
  EXPECT_TRUE(game.SceneOpen());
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

// What the board shows after n plies of a game: the record replayed from
// its start.
zv::SquareTable ReplayedShown(const zv::GameRecord& game, int plies) {
  zv::GameRecord replay(game.Rules());
  for (int i = 0; i < plies; ++i) replay.Play(game.Moves()[i].move);
  zv::SquareTable squares{};
  zv::CastleTable castling{};
  int16_t enPassant = 0;
  replay.SendField(squares, castling, enPassant);
  return squares;
}

TEST(GameSession, UndoShowsAtOnceAndRedoPlaysWithAScene) {
  std::mt19937 random(2024);
  for (zv::RuleSet rules : {zv::RuleSet::Own, zv::RuleSet::Standard}) {
    for (int round = 0; round < 20; ++round) {
      const zv::GameRecord played = zv::test::RandomGame(random, rules, 20 + int(random() % 120));
      GameSession game(rules);
      game.LoadGame(played);
      const int plies = played.Plies();
      EXPECT_EQ(game.Shown(), ReplayedShown(played, plies)) << "a loaded game shows its last position";
      EXPECT_FALSE(game.SceneOpen());
      const int back = int(random() % (plies + 1));
      for (int i = 0; i < back; ++i) {
        ASSERT_TRUE(game.Undo());
        EXPECT_FALSE(game.SceneOpen());
        ASSERT_EQ(game.Shown(), ReplayedShown(played, plies - i - 1));
        EXPECT_EQ(game.SideToMove(), (plies - i - 1) % 2 == 0 ? 1 : -1);
      }
      EXPECT_EQ(game.GameOver(), back == 0 && played.IsOver());
      for (int i = back; i > 0; --i) {
        const zv::SquareTable before = game.Shown();
        ASSERT_TRUE(game.Redo());
        EXPECT_TRUE(game.SceneOpen());
        EXPECT_EQ(game.Shown(), before) << "the board waits for the move's scene";
        game.ShowPlayed();
      }
      EXPECT_FALSE(game.Redo());
      EXPECT_EQ(game.Shown(), ReplayedShown(played, plies));
      EXPECT_EQ(game.Record().Result(), played.Result());
      EXPECT_EQ(zv::WritePgn(game.Record()), zv::WritePgn(played));
      // Any ply at once, and back to the end.
      const int ply = int(random() % (plies + 1));
      ASSERT_TRUE(game.GoToPly(ply));
      EXPECT_EQ(game.Shown(), ReplayedShown(played, ply));
      EXPECT_FALSE(game.GoToPly(plies + 1));
      EXPECT_EQ(game.Ply(), ply);
      ASSERT_TRUE(game.GoToPly(plies));
      EXPECT_EQ(zv::WritePgn(game.Record()), zv::WritePgn(played));
    }
  }
}

TEST(GameSession, UndoAfterMateLetsTheGameGoOn) {
  GameSession game;
  // Fool's mate.
  PlayShown(game, 5, 1, 5, 2);
  PlayShown(game, 4, 6, 4, 4);
  PlayShown(game, 6, 1, 6, 3);
  PlayShown(game, 3, 7, 7, 3);
  ASSERT_TRUE(game.Result().has_value());
  EXPECT_FALSE(game.Allows(0, 1, 0, 2)) << "no move after the end";
  ASSERT_TRUE(game.Undo());
  EXPECT_FALSE(game.GameOver());
  EXPECT_FALSE(game.Result().has_value());
  EXPECT_EQ(game.ShownPiece(3, 7), -5);
  EXPECT_EQ(game.SideToMove(), -1);
  PlayShown(game, 1, 7, 2, 5);  // Nc6 instead
  EXPECT_FALSE(game.CanRedo()) << "a new move drops the moves taken back";
  EXPECT_EQ(game.Moves().back().san, "Nc6");
}

TEST(BoardFigures, CastlingStartsKingAndRookAsPartners) {
  GameSession game;
  for (auto [fx, fy, tx, ty] : {std::array{4, 1, 4, 3}, {4, 6, 4, 4}, {6, 0, 5, 2},
                                {1, 7, 2, 5}, {5, 0, 2, 3}, {6, 7, 5, 5}})
    PlayShown(game, fx, fy, tx, ty);
  BoardFigures figures;
  figures.Reset();
  const zv::SquareTable before = game.Shown();
  ASSERT_TRUE(game.Play(4, 0, 6, 0));
  figures.StartMove(before, game.Moves().back());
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

namespace {

// Only a pawn's move to its last rank under the standard rules asks for the
// piece; the piece named is the one the board shows after the scene.
// White's b-pawn reaches b7, Black's knight leaves b8 free.
void PawnToSeventh(GameSession& game) {
  for (auto [fx, fy, tx, ty] : {std::array{0, 1, 0, 3}, {1, 6, 1, 4}, {0, 3, 1, 4}, {0, 6, 0, 5},
                                {1, 4, 0, 5}, {2, 7, 1, 6}, {0, 5, 1, 6}, {1, 7, 2, 5}})
    PlayShown(game, fx, fy, tx, ty);
}

TEST(GameSession, PromotionAsksUnderTheStandardRulesAndPlaysThePieceNamed) {
  GameSession game;
  game.NewGame(zv::RuleSet::Standard);
  PawnToSeventh(game);
  struct Case {
    int fx, fy, tx, ty;
    bool asks;
  };
  const Case cases[] = {{1, 6, 1, 7, true},    // b7-b8
                        {1, 6, 0, 7, true},    // bxa8
                        {3, 1, 3, 3, false},   // a pawn not to its last rank
                        {0, 0, 0, 7, false},   // a rook to the last rank
                        {1, 6, 1, 8, false}};  // off the board
  for (const Case& c : cases)
    EXPECT_EQ(game.AsksPromotion(int16_t(c.fx), int16_t(c.fy), int16_t(c.tx), int16_t(c.ty)), c.asks)
        << c.fx << c.fy << c.tx << c.ty;
  ASSERT_TRUE(game.Play(1, 6, 1, 7, zv::kKnight));
  game.ShowPlayed();
  EXPECT_EQ(game.ShownPiece(1, 7), zv::kKnight);

  GameSession own;  // the game's own rules: always a queen, never asked
  EXPECT_EQ(own.Rules(), zv::RuleSet::Own);
  PawnToSeventh(own);
  EXPECT_FALSE(own.AsksPromotion(1, 6, 1, 7));
  EXPECT_FALSE(own.Play(1, 6, 1, 7, zv::kKnight)) << "only a queen under the own rules";
  ASSERT_TRUE(own.Play(1, 6, 1, 7));
  own.ShowPlayed();
  EXPECT_EQ(own.ShownPiece(1, 7), zv::kQueen);
}

}  // namespace
