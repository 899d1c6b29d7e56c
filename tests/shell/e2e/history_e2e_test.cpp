// A game's history as the player meets it in the whole game under a virtual
// display: moves against the computer taken back, the game saved, the
// program left and started again, the game continued, a broken saved file
// refused and the saved game loaded from the list.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "board_player.h"

namespace {

// The moves of an unfinished game's file: from the first move number to the
// result "*", without it.
std::string MovesOf(const std::string& pgn) {
  const std::size_t first = pgn.find("\n1. ");
  const std::size_t end = pgn.rfind(" *");
  if (first == std::string::npos || end == std::string::npos || end < first) return std::string();
  return pgn.substr(first + 1, end - first - 1);
}

class GameHistoryPlay : public ::testing::Test {
 protected:
  GameHistoryPlay() : game(ZV_ARTEFACT_DIR, "history"), player(game) {}

  // A move by mouse, then Black's reply, which the computer plays by itself.
  void MoveAndReply(int fx, int fy, int tx, int ty) {
    const int from = game.LogSize();
    player.MouseMove(fx, fy, tx, ty, false);
    const int found = game.WaitForLog("Engine.FoundMove -1", 120, from);
    ASSERT_GE(found, 0) << "Black did not reply";
    ASSERT_GE(game.WaitForLogStart("Move ", 60, found), 0);
    game.Sleep(1.5);  // the reply's scene
  }
  // From the board through the exit menu to the main menu.
  void ToMainMenu() {
    ASSERT_TRUE(player.ToExitMenu());
    player.ClickMenu(1.2f, 1, .15f, .5f, .7f, .14f);
  }
  // The main menu's left column: buttons .09 apart from .21 down; without a
  // game of the last run to continue, "Continue" is dropped and the buttons
  // below it move up.
  void ClickLeftColumn(int row) { player.ClickMenu(2, 2, .08f, .21f + .09f * row, .4f, .075f); }
  std::string CurrentGame() const { return game.ReadFile("data/zorvane/current.pgn"); }

  GameDriver game;
  BoardPlayer player;
};

TEST_F(GameHistoryPlay, UndoSaveQuitContinueAndLoad) {
  if (!HaveTools()) GTEST_SKIP() << "xdotool or ImageMagick is missing";
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(game.PointerTo(0, 0.97f));
  game.Key("Return");  // play, with the defaults: Black is the computer's
  game.Key("w");
  MoveAndReply(4, 1, 4, 3);  // e4
  MoveAndReply(3, 1, 3, 3);  // d4
  MoveAndReply(2, 1, 2, 2);  // c3: legal whatever Black played, it blocks any check on b4-e1
  game.Screenshot("three-moves");
  const std::string played = CurrentGame();
  ASSERT_NE(played.find("3. c3 "), std::string::npos) << played;

  // Twice back: each takes back the computer's reply and the player's move
  // (keys wait while a scene plays: the reply's may still be on).
  int from = game.LogSize();
  game.Key("BackSpace", 0.5);
  game.Key("BackSpace", 0.5);
  for (int undone = 0, at = from; undone < 4; ++undone, ++at) {
    at = game.WaitForLog("Undo", 60, at);
    ASSERT_GE(at, 0) << undone << " of four half-moves taken back";
  }
  game.Sleep(1);
  game.Screenshot("two-taken-back");
  const std::string kept = CurrentGame();
  const std::string moves = MovesOf(kept);
  EXPECT_EQ(moves.rfind("1. e4 ", 0), 0u) << kept;
  EXPECT_EQ(moves.find("2. "), std::string::npos) << "d4, c3 and their replies are taken back:\n" << kept;
  EXPECT_EQ(MovesOf(played).rfind(moves + " 2. d4 ", 0), 0u) << "the first moves stay as played";

  // Saved from the main menu (no "Continue" in this first run), then left.
  ToMainMenu();
  game.Screenshot("main-menu");
  from = game.LogSize();
  ClickLeftColumn(4);  // Save game
  ASSERT_GE(game.WaitForLogStart("Saved ", 5, from), 0);
  game.Screenshot("saved");
  game.Key("Return");  // back to the game
  ASSERT_EQ(player.Leave(), 0);

  // A newer saved file that stops at a move that is not legal.
  std::ofstream(game.Folder() + "/data/zorvane/saved/2999-01-01_00-00-00.pgn")
      << "[Event \"Broken\"]\n[White \"A\"]\n[Black \"B\"]\n\n1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Bxh8 *\n";

  // The next start offers "Continue": the same game goes on from where it was.
  ASSERT_TRUE(game.StartAgain("first-run"));
  game.Key("Escape");  // from the introduction to the main menu
  game.Sleep(1);
  game.Screenshot("main-menu-with-continue");
  from = game.LogSize();
  ClickLeftColumn(1);  // Continue
  ASSERT_GE(game.WaitForLog("Continue", 5, from), 0);
  game.Sleep(1.5);
  game.Screenshot("continued");
  game.Key("w");
  MoveAndReply(6, 0, 5, 2);  // Nf3
  const std::string continued = CurrentGame();
  EXPECT_EQ(MovesOf(continued).rfind(moves + " 2. Nf3 ", 0), 0u)
      << "kept:\n" << kept << "continued:\n" << continued;

  // Load game: the broken file is the newest; its error names game, move
  // number and move, and the game in progress stays.
  ToMainMenu();
  ClickLeftColumn(5);  // Load game ("Continue" was used: dropped again)
  game.Sleep(0.5);
  game.Screenshot("load-list");
  from = game.LogSize();
  game.Key("Return");
  ASSERT_GE(game.WaitForLog("2999-01-01_00-00-00.pgn: game 1 (A - B), move 4: Bxh8 is not a legal move", 5, from),
            0);
  game.Screenshot("load-error");
  EXPECT_EQ(CurrentGame(), continued) << "nothing of the broken game";
  game.Key("Return");  // the main menu
  ClickLeftColumn(5);
  from = game.LogSize();
  game.Key("Down Right Return");  // the list, its next entry: the game saved
  ASSERT_GE(game.WaitForLogStart("Loaded ", 5, from), 0);
  game.Sleep(1.5);
  game.Screenshot("loaded");
  EXPECT_EQ(MovesOf(CurrentGame()), moves);

  EXPECT_EQ(player.Leave(), 0);
  EXPECT_EQ(game.EnginesRunning(), 0);
}

}  // namespace
