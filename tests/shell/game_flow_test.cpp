#include <gtest/gtest.h>

#include <algorithm>

#include "input/mouse.h"
#include "menu/menu.h"
#include "shell_fixture.h"

namespace {

// The tests play both sides by hand unless they say otherwise.
class GameFlow : public ShellFolderTest {
 protected:
  Form1& NewGame() {
    Form1& f = MakeForm();
    f.ExecuteCommand("ResetGame");
    f.Spieler2.Computer = false;
    f.Mode = 1;
    return f;
  }
  // Runs passes until the figures are at rest.
  void UntilAtRest() {
    for (int i = 0; i < 200 && form->AnyFigureBusy(); ++i) Passes(1);
  }
  static int Count(const std::vector<std::string>& calls, const std::string& call) {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }
};

TEST_F(GameFlow, EnterSelectsOwnPiecesSwitchesBetweenThemAndKeepsThemOnIllegalTargets) {
  Form1& f = NewGame();
  struct Step {
    int x, y;
    bool selectedAfter;
    int selectedX = -1;  // the selection's column afterwards
  };
  const Step steps[] = {
      {4, 6, false},     // Black's pawn: nothing
      {4, 3, false},     // an empty square: nothing
      {4, 1, true, 4},   // White's pawn: selected
      {4, 1, false},     // same square again: dropped
      {6, 0, true, 6},   // knight
      {6, 2, true, 6},   // g3 is no knight move: refused, the knight stays selected
      {3, 1, true, 3},   // another own piece: it is selected instead
      {3, 3, false},     // d4: played, nothing selected
  };
  for (const Step& s : steps) {
    f.Cursor.X = static_cast<int16_t>(s.x);
    f.Cursor.Y = static_cast<int16_t>(s.y);
    f.EnterOnBoard();
    EXPECT_EQ(f.Cursor.HasSelection, s.selectedAfter) << s.x << "," << s.y;
    if (s.selectedAfter) {
      EXPECT_EQ(f.Cursor.SelectedX, s.selectedX) << s.x << "," << s.y;
    }
  }
  EXPECT_EQ(f.Game.SideToMove(), -1);
  for (int i = 0; i < 200 && f.AnyFigureBusy(); ++i) f.DrawFigures();
  f.Cursor.X = -1;  // off the board
  f.EnterOnBoard();
  EXPECT_FALSE(f.Cursor.HasSelection);
}

TEST_F(GameFlow, CaptureRecordsPairAttackerAndVictim) {
  Form1& f = NewGame();
  Play(4, 1, 4, 3);  // e4
  Play(3, 6, 3, 4);  // d5
  f.Cursor.X = 4;
  f.Cursor.Y = 3;
  f.EnterOnBoard();
  f.Cursor.X = 3;
  f.Cursor.Y = 4;
  f.EnterOnBoard();  // exd5
  const zv::AnimationRecord& attacker = f.Figures.Records.At(4, 3);
  const zv::AnimationRecord& victim = f.Figures.Records.At(3, 4);
  EXPECT_EQ(attacker.Mode, zv::kModeCapture);
  EXPECT_EQ(attacker.PartnerX, 3);
  EXPECT_EQ(attacker.PartnerY, 4);
  EXPECT_EQ(attacker.Commands, "start,rotate1(1),hit1(0),walkdiag(0),rotate2(1),hit2(0),end");
  EXPECT_EQ(victim.Mode, zv::kModeVictim);
  EXPECT_EQ(victim.PartnerX, 4);
  EXPECT_EQ(victim.PartnerY, 3);
  EXPECT_EQ(victim.Commands, "start,gothit1(0),gothit2(0)");
  EXPECT_EQ(f.Game.Shown()[3][4], -1);  // the board still shows the position before
  EXPECT_EQ(f.Game.SideToMove(), -1);
}

TEST_F(GameFlow, EnPassantVictimStandsOnTheAttackersRowAndTargetColumn) {
  Form1& f = NewGame();
  Play(4, 1, 4, 3);  // e4
  Play(0, 6, 0, 5);  // a6
  Play(4, 3, 4, 4);  // e5
  Play(3, 6, 3, 4);  // d5
  f.Cursor.X = 4;
  f.Cursor.Y = 4;
  f.EnterOnBoard();
  f.Cursor.X = 3;
  f.Cursor.Y = 5;
  f.EnterOnBoard();  // exd6 en passant
  EXPECT_EQ(f.Figures.Records.At(4, 4).Mode, zv::kModeEnPassant);
  EXPECT_EQ(f.Figures.Records.At(4, 4).PartnerX, 3);
  EXPECT_EQ(f.Figures.Records.At(4, 4).PartnerY, 4);
  EXPECT_EQ(f.Figures.Records.At(3, 4).Mode, zv::kModeVictim);
  EXPECT_EQ(f.Figures.Records.At(3, 5).Mode, zv::kModeAtRest);
  for (int i = 0; i < 200 && f.AnyFigureBusy(); ++i) f.DrawFigures();
  EXPECT_EQ(f.Game.Shown()[3][4], 0);
  EXPECT_EQ(f.Game.Shown()[3][5], 1);
}

TEST_F(GameFlow, CastlingGivesKingAndRookOneStepEach) {
  Form1& f = NewGame();
  Play(4, 1, 4, 3);
  Play(4, 6, 4, 4);
  Play(6, 0, 5, 2);
  Play(1, 7, 2, 5);
  Play(5, 0, 2, 3);
  Play(6, 7, 5, 5);
  f.Cursor.X = 4;
  f.Cursor.Y = 0;
  f.EnterOnBoard();
  f.Cursor.X = 6;
  f.EnterOnBoard();  // O-O
  EXPECT_EQ(f.Figures.Records.At(4, 0).Mode, zv::kModeCastling);
  EXPECT_EQ(f.Figures.Records.At(4, 0).Commands, "rochade(1)");
  EXPECT_EQ(f.Figures.Records.At(4, 0).PartnerX, 7);
  EXPECT_EQ(f.Figures.Records.At(7, 0).Mode, zv::kModeCastling);
  EXPECT_EQ(f.Figures.Records.At(7, 0).Commands, "rochade(1)");
  EXPECT_EQ(f.Figures.Records.At(7, 0).PartnerX, 4);
  for (int i = 0; i < 200 && f.AnyFigureBusy(); ++i) f.DrawFigures();
  EXPECT_EQ(f.Game.Shown()[6][0], 6);
  EXPECT_EQ(f.Game.Shown()[5][0], 4);
  std::vector<std::string> log = LogTexts();
  EXPECT_EQ(log.back(), "Move e1g1");  // castling logged as the king's move
}

TEST_F(GameFlow, PromotionShowsTheQueenWhenTheAnimationEnds) {
  Form1& f = NewGame();
  Play(7, 1, 7, 3);
  Play(6, 6, 6, 4);
  Play(7, 3, 6, 4);  // hxg5
  Play(7, 6, 7, 5);
  Play(6, 4, 6, 5);
  Play(0, 6, 0, 5);
  Play(6, 5, 6, 6);
  Play(0, 5, 0, 4);
  Play(6, 6, 7, 7);  // gxh8=Q
  EXPECT_EQ(f.Game.Shown()[7][7], 5);
}

TEST_F(GameFlow, DisplayedBoardChangesOnlyWhenBothPartnersAreDone) {
  Form1& f = NewGame();
  FakeArmy* black = nullptr;
  FakeArmy& white = FakeArmies(&black);
  Play(4, 1, 4, 3);
  Play(3, 6, 3, 4);
  white.instant = black->instant = false;
  f.Cursor.X = 4;
  f.Cursor.Y = 3;
  f.EnterOnBoard();
  f.Cursor.X = 3;
  f.Cursor.Y = 4;
  f.EnterOnBoard();
  white.framesPerStep = 2;
  black->framesPerStep = 30;  // the victim is much slower
  int passes = 0;
  while (f.AnyFigureBusy() && passes < 1000) {
    EXPECT_EQ(f.Game.Shown()[3][4], -1) << "refreshed before the victim finished";
    f.DrawFigures();
    ++passes;
  }
  EXPECT_FALSE(f.AnyFigureBusy());
  EXPECT_GT(passes, 60);  // the attacker waited for the victim twice
  EXPECT_EQ(f.Game.Shown()[3][4], 1);
  EXPECT_EQ(f.Game.Shown()[4][3], 0);
}

TEST_F(GameFlow, MateMenuAfterTheLastAnimationAndANewGameIsPlayable) {
  Form1& f = NewGame();
  Play(5, 1, 5, 2);  // f3
  Play(4, 6, 4, 4);  // e5
  Play(6, 1, 6, 3);  // g4
  f.Cursor.X = 3;
  f.Cursor.Y = 7;
  f.EnterOnBoard();
  f.Cursor.X = 7;
  f.Cursor.Y = 3;
  f.EnterOnBoard();  // Qh4#
  EXPECT_NE(f.Mode, 2);  // not before the animation ends
  for (int i = 0; i < 200 && f.AnyFigureBusy(); ++i) f.DrawFigures();
  EXPECT_EQ(f.Mode, 2);
  ASSERT_TRUE(f.Menu);
  EXPECT_EQ(f.Menu->Caption(), "matt");
  EXPECT_EQ(f.Menu->Widgets()[0].value, "Black wins by checkmate");
  f.Mode = 1;
  f.Cursor.X = 4;
  f.Cursor.Y = 1;
  f.EnterOnBoard();  // after mate: the menu again, no selection
  EXPECT_EQ(f.Mode, 2);
  EXPECT_FALSE(f.Cursor.HasSelection);
  f.ExecuteCommand("ResetGame");
  f.Mode = 1;
  Play(4, 1, 4, 3);
  EXPECT_EQ(f.Game.Shown()[4][3], 1);
  EXPECT_EQ(f.Game.SideToMove(), -1);
  EXPECT_EQ(f.Mode, 1);
}

TEST_F(GameFlow, StalemateShowsTheDrawMenuWithItsReason) {
  Form1& f = NewGame();
  EXPECT_EQ(f.MenuText("result"), "The game goes on");
  EXPECT_EQ(f.MenuText("other"), std::nullopt);
  // The shortest stalemate known: 1.e3 a5 2.Qh5 Ra6 3.Qxa5 h5 4.h4 Rah6
  // 5.Qxc7 f6 6.Qxd7+ Kf7 7.Qxb7 Qd3 8.Qxb8 Qh7 9.Qxc8 Kg6 10.Qe6.
  const int moves[][4] = {{4, 1, 4, 2}, {0, 6, 0, 4}, {3, 0, 7, 4}, {0, 7, 0, 5}, {7, 4, 0, 4},
                          {7, 6, 7, 4}, {7, 1, 7, 3}, {0, 5, 7, 5}, {0, 4, 2, 6}, {5, 6, 5, 5},
                          {2, 6, 3, 6}, {4, 7, 5, 6}, {3, 6, 1, 6}, {3, 7, 3, 2}, {1, 6, 1, 7},
                          {3, 2, 7, 6}, {1, 7, 2, 7}, {5, 6, 6, 5}};
  for (const auto& m : moves) Play(m[0], m[1], m[2], m[3]);
  EXPECT_NE(f.Mode, 2);
  Play(2, 7, 4, 5);  // Qe6: Black cannot move
  ASSERT_TRUE(f.Game.StaleMate());
  ASSERT_EQ(f.Mode, 2);
  EXPECT_EQ(f.Menu->Caption(), "patt");
  EXPECT_EQ(f.Menu->Widgets()[0].value, "Draw: stalemate");
  std::vector<std::string> log = LogTexts();
  EXPECT_NE(std::find(log.begin(), log.end(), "Game over: Draw: stalemate"), log.end());
}

TEST_F(GameFlow, KeysWaitWhileAFigureIsBusy) {
  Form1& f = NewGame();
  FakeArmy& white = FakeArmies();
  white.instant = false;
  white.framesPerStep = 3;
  f.Cursor.X = 4;
  f.Cursor.Y = 1;
  f.EnterOnBoard();
  f.Cursor.Y = 3;
  f.EnterOnBoard();
  ASSERT_TRUE(f.AnyFigureBusy());
  platform.QueueKey(32);  // space: back to the free view
  Passes(3);
  EXPECT_EQ(f.Mode, 1);
  EXPECT_FALSE(f.Keys.Empty());
  for (int i = 0; i < 100 && f.AnyFigureBusy(); ++i) Passes(1);
  Passes(1);
  EXPECT_EQ(f.Mode, 0);
}

TEST_F(GameFlow, ClicksEnterMovesOnlyWhenMouseMovesIsOn) {
  static FakeMouseDevice mouse;
  InitInput(mouse);
  Form1& f = NewGame();
  f.View.MouseCamera = false;  // edge turning would hold the pitch within 45 degrees
  f.View.SetView(4.5f, 3, 0.25f, 0, -90);  // the screen's centre is on the head of e2's pawn
  for (bool on : {false, true}) {
    f.MouseMoves = on;
    f.Mode = 1;
    mouse.Press(0, 1000);
    mouse.Release(0, 1100);
    Passes(3);
    EXPECT_EQ(f.Cursor.HasSelection, on) << f.Cursor.X << "," << f.Cursor.Y << " mode " << f.Mode;
  }
  EXPECT_EQ(f.Cursor.X, 4);
  EXPECT_EQ(f.Cursor.Y, 1);
  static FakeMouseDevice still;  // the mouse outlives the test
  InitInput(still);
}

TEST_F(GameFlow, EngineMoveIsPlayedLikeAPlayersMove) {
  Form1& f = NewGame();
  f.Mode = 0;
  platform.QueueKey(9);  // Tab
  Passes(2);
  EXPECT_EQ(f.Mode, 3);
  // Keys pressed while it thinks wait in the queue; none of them may move
  // the cursor off the engine's squares before its move is played.
  platform.QueueKey(39);  // Right
  platform.QueueKey(39);
  Passes(2);
  White().move = 512 * 4 + 64 * 1 + 8 * 4 + 3;  // e2e4
  White().answerReady = true;
  Passes(1);
  EXPECT_EQ(f.Mode, 1);
  EXPECT_EQ(Count(calls, "MoveTaken"), 1);
  EXPECT_TRUE(f.AnyFigureBusy()) << "played in the pass its answer came";
  for (int i = 0; i < 200 && f.AnyFigureBusy(); ++i) Passes(1);
  EXPECT_EQ(f.Game.Shown()[4][3], 1);
  EXPECT_EQ(f.Game.SideToMove(), -1);
}

TEST_F(GameFlow, AnEngineMoveTheRefereeRefusesIsDropped) {
  Form1& f = NewGame();
  f.Mode = 0;
  platform.QueueKey(9);  // Tab
  Passes(2);
  White().move = 512 * 4 + 64 * 1 + 8 * 4 + 4;  // e2e5: no pawn move
  White().answerReady = true;
  Passes(1);
  EXPECT_FALSE(f.Cursor.HasSelection);
  EXPECT_FALSE(f.AnyFigureBusy());
  EXPECT_EQ(f.Game.SideToMove(), 1);
}

TEST_F(GameFlow, EscapeAndTabWhileAnEngineThinks) {
  Form1& f = NewGame();
  struct Case {
    int key, shift, mode;
  };
  const Case cases[] = {{27, 0, 0}, {9, 1, 0}, {9, 0, 3}};
  for (const Case& c : cases) {
    f.Mode = 0;
    platform.QueueKey(9);
    Passes(2);
    ASSERT_EQ(f.Mode, 3);
    calls.clear();
    platform.QueueKey(c.key, c.shift);
    Passes(2);
    EXPECT_EQ(f.Mode, c.mode) << c.key << " shift " << c.shift;
    EXPECT_EQ(calls.front(), "AbordMoveSearch");
  }
  EXPECT_EQ(calls.back(), "StartMoveSearch");  // plain Tab searches again
}

// By default White is the player's and Black the computer's: after White's
// move Black's engine starts by itself and its move is played; White's turn
// then waits for the player.
TEST_F(GameFlow, TheComputerSideRepliesByItself) {
  Form1& f = NewGame();
  f.Spieler2.Computer = true;  // the default
  EXPECT_EQ(f.GetSetting("blackplayer"), 1);
  EXPECT_EQ(f.GetSetting("whiteplayer"), 0);
  f.Mode = 0;
  Passes(3);
  EXPECT_EQ(Count(calls, "StartMoveSearch"), 0);  // White: the player's turn
  Play(4, 1, 4, 3);  // e4
  Passes(1);
  EXPECT_EQ(f.Mode, 3);
  EXPECT_EQ(Count(calls, "StartMoveSearch"), 1);
  Black().move = 512 * 4 + 64 * 6 + 8 * 4 + 4;  // e7e5
  Black().answerReady = true;
  Passes(2);
  UntilAtRest();
  Passes(3);
  EXPECT_EQ(f.Game.Shown()[4][4], -1);
  EXPECT_EQ(f.Game.SideToMove(), 1);
  EXPECT_EQ(Count(calls, "StartMoveSearch"), 1);
  EXPECT_NE(f.Mode, 3);
}

// The engine is told the rules the game is played by: those set when it
// began, not a change of the setting since.
TEST_F(GameFlow, TheComputerIsToldTheRulesOfTheGame) {
  Form1& f = MakeForm();
  for (const int rules : {1, 0}) {
    f.SetSetting("rules", rules);
    f.ExecuteCommand("ResetGame");
    f.SetSetting("rules", 1 - rules);
    f.SetSetting("whiteplayer", 1);
    f.Mode = 0;
    Passes(2);  // the board shown, then the engine asked
    ASSERT_EQ(f.Mode, 3) << rules;
    EXPECT_EQ(White().rulesGiven, rules == 1 ? zv::RuleSet::Standard : zv::RuleSet::Own);
  }
}

// Both sides the computer's: the game plays itself.
TEST_F(GameFlow, TwoComputerSidesPlayOnByThemselves) {
  Form1& f = NewGame();
  f.SetSetting("whiteplayer", 1);
  f.SetSetting("blackplayer", 1);
  f.Mode = 0;
  const int moves[] = {512 * 4 + 64 * 1 + 8 * 4 + 3, 512 * 4 + 64 * 6 + 8 * 4 + 4,
                       512 * 6 + 64 * 0 + 8 * 5 + 2, 512 * 1 + 64 * 7 + 8 * 2 + 5};  // e4 e5 Nf3 Nc6
  for (int m : moves) {
    FakeLink& link = f.Game.SideToMove() == 1 ? White() : Black();
    link.move = static_cast<int16_t>(m);
    link.answerReady = true;
    for (int i = 0; i < 20 && f.Mode != 3; ++i) Passes(1);
    Passes(2);
    UntilAtRest();
    link.answerReady = false;
  }
  EXPECT_EQ(f.Game.Shown()[2][5], -2);  // the knight on c6
  EXPECT_EQ(f.Game.SideToMove(), 1);
}

// Escape stops the computer's search and the side stays the computer's: it
// does not start again by itself until Tab (or a move) asks for it.
TEST_F(GameFlow, EscapeStopsTheComputerUntilTab) {
  Form1& f = NewGame();
  f.SetSetting("whiteplayer", 1);
  f.Mode = 0;
  Passes(2);
  ASSERT_EQ(f.Mode, 3);
  platform.QueueKey(27);
  Passes(2);
  EXPECT_EQ(f.Mode, 0);
  Passes(5);
  EXPECT_EQ(f.Mode, 0);
  EXPECT_EQ(Count(calls, "StartMoveSearch"), 1);
  EXPECT_EQ(f.GetSetting("whiteplayer"), 1);
  platform.QueueKey(9);
  Passes(2);
  EXPECT_EQ(f.Mode, 3);
  EXPECT_EQ(Count(calls, "StartMoveSearch"), 2);
}

// An engine program that could not be kept running: logged, its side is the
// player's from now on, the thinking ends, and a menu names the engine and
// why; its OK leads back to the board.
TEST_F(GameFlow, AFailedEngineIsShownAndItsSideGoesToTheHuman) {
  WriteFile("names_engines.txt", "Standard\nOstrel\n");
  Form1& f = NewGame();
  f.SetSetting("whiteplayer", 1);
  White().EngineIndex(1);
  f.Mode = 0;
  Passes(2);
  ASSERT_EQ(f.Mode, 3);
  White().failure = "it was killed by signal 9";
  Passes(1);
  EXPECT_EQ(f.Mode, 2);
  EXPECT_EQ(f.GetSetting("whiteplayer"), 0);
  EXPECT_EQ(Count(calls, "CloseEngine 1"), 1);  // the failure is taken note of
  const std::string menu = ReadFile("menu_enginefailure.txw");
  EXPECT_NE(menu.find("Ostrel (White) stopped: it was killed by signal 9"), std::string::npos) << menu;
  const std::vector<std::string> log = LogTexts();
  EXPECT_NE(std::find(log.begin(), log.end(), "Engine program Ostrel (White) failed: it was killed by signal 9"),
            log.end());
  platform.QueueKey(13);  // OK
  Passes(2);
  EXPECT_EQ(f.Mode, 0);
  Passes(3);
  EXPECT_EQ(Count(calls, "StartMoveSearch"), 1);  // no more by itself
}

}  // namespace

// The game's history by keys and commands: Backspace (also U and Ctrl+Z)
// takes back at once, Shift+Backspace (also Ctrl+Y) plays again with its
// scene, L shows and hides the move list; every change is kept in the data
// folder, and the next start offers it as "Continue".
class GameHistory : public ShellFolderTest {
 protected:
  Form1& Started() {
    Form1& f = MakeForm();
    f.StartUp();
    f.ExecuteCommand("GameMode");
    f.Mode = 1;
    FakeArmies();
    f.Spieler1.Computer = f.Spieler2.Computer = false;  // both sides by hand
    return f;
  }
  std::string Kept() { return ReadFile(std::string(getenv("XDG_DATA_HOME")) + "/zorvane/current.pgn"); }
};

TEST_F(GameHistory, KeysTakeBackAndPlayAgainAndTheGameIsKept) {
  Form1& f = Started();
  Play(4, 1, 4, 3);  // e4
  Play(4, 6, 4, 4);  // e5
  EXPECT_NE(Kept().find("1. e4 e5"), std::string::npos) << Kept();
  struct Step {
    int key, shift;
    int plies;
  };
  const Step steps[] = {{8, 0, 1}, {85, 0, 0}, {85, 0, 0}, {8, 1, 1}, {89, 2, 2}, {90, 2, 1}, {8, 1, 2}};
  for (const Step& s : steps) {
    SCOPED_TRACE("key " + std::to_string(s.key) + " shift " + std::to_string(s.shift));
    platform.QueueKey(s.key, s.shift);
    Passes(2);
    for (int i = 0; i < 200 && f.AnyFigureBusy(); ++i) Passes(1);
    EXPECT_EQ(f.Game.Ply(), s.plies);
    EXPECT_FALSE(f.Game.SceneOpen());
    EXPECT_EQ(f.Game.Shown()[4][3], s.plies >= 1 ? 1 : 0);
    EXPECT_EQ(f.Game.Shown()[4][4], s.plies >= 2 ? -1 : 0);
  }
  Play(6, 0, 5, 2);  // Nf3
  EXPECT_NE(Kept().find("1. e4 e5 2. Nf3"), std::string::npos) << Kept();
  const bool shown = f.ShowMoveList;
  platform.QueueKey(76);  // L
  Passes(2);
  EXPECT_NE(f.ShowMoveList, shown);

  // The next start: "Continue" is offered and shows the same game.
  form.reset();
  Form1& again = Started();
  ASSERT_TRUE(again.CanContinue());
  EXPECT_EQ(again.Game.Ply(), 0);
  again.ExecuteCommand("ContinueGame GameMode");
  EXPECT_EQ(again.Game.Ply(), 3);
  EXPECT_EQ(again.Game.Moves().back().san, "Nf3");
  EXPECT_EQ(again.Game.Shown()[5][2], 2);
  EXPECT_FALSE(again.CanContinue());
}

TEST_F(GameHistory, AgainstTheComputerUndoTakesBackItsReplyAndThePlayersMove) {
  Form1& f = Started();
  const auto settle = [&] {
    for (int i = 0; i < 200 && f.AnyFigureBusy(); ++i) f.DrawFigures();
  };
  Play(4, 1, 4, 3);  // e4
  Play(4, 6, 4, 4);  // e5, as the computer would answer
  Play(6, 0, 5, 2);  // Nf3, and the computer would think
  f.Spieler2.Computer = true;
  f.ExecuteCommand("UndoMove");
  EXPECT_EQ(f.Game.Ply(), 2) << "the player's Nf3 alone: White is the player's";
  f.ExecuteCommand("UndoMove");
  EXPECT_EQ(f.Game.Ply(), 0) << "the reply e5 and the player's e4";
  f.Spieler1.Computer = true;  // the computer against itself: a move at a time
  f.ExecuteCommand("RedoMove");
  settle();
  f.ExecuteCommand("RedoMove");
  settle();
  f.ExecuteCommand("UndoMove");
  EXPECT_EQ(f.Game.Ply(), 1);
}

TEST_F(GameHistory, UndoStopsASearchFirstAndContinueIsOfferedOnlyForAGame) {
  WriteFile("menu_main.txw",
            "main,GameMode,GameMode\r\n2,2,c\r\nbraun.bmp\r\nletter.bmp\r\n"
            "button:.3,.2,.4,.2,button.bmp,Continue,ContinueGame GameMode\r\n"
            "button:.3,.5,.4,.2,button.bmp,Back,GameMode\r\nend\r\n");
  Form1& f = Started();
  EXPECT_FALSE(f.CanContinue());
  f.ExecuteCommand("SetMenu_Main");
  ASSERT_EQ(f.CurrentMenu().WidgetCount(), 1) << "no Continue without a game to continue";
  EXPECT_EQ(f.CurrentMenu().Widgets()[0].target, "GameMode");
  EXPECT_FLOAT_EQ(f.CurrentMenu().Widgets()[0].y, .2f) << "the button below moves up: no gap";
  f.ExecuteCommand("GameMode");
  Play(4, 1, 4, 3);  // e4
  f.Mode = 0;
  platform.QueueKey(9);  // Tab: Black's engine thinks
  Passes(2);
  ASSERT_EQ(f.Mode, 3);
  EXPECT_NE(f.ThinkingBanner(), nullptr) << "a strip names the thinking engine";
  calls.clear();
  platform.QueueKey(8);  // Backspace
  Passes(2);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), "AbordMoveSearch");
  EXPECT_EQ(f.Mode, 0);
  EXPECT_EQ(f.Game.Ply(), 0);
  f.ExecuteCommand("RedoMove");
  for (int i = 0; i < 200 && f.AnyFigureBusy(); ++i) f.DrawFigures();
  EXPECT_EQ(f.Game.Shown()[4][3], 1);
}
