// The promotion menu and watching a recorded game, on the main form without
// a window: what the player chooses is what the board shows, the replay
// steps through the game under the standard rules, engines stay still, and
// a game that cannot be read shows its fault and nothing of itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "menu/menu.h"
#include "shell/key_codes.h"
#include "shell_fixture.h"

namespace {

class ReplayFlow : public ShellFolderTest {
 protected:
  void SetUp() override {
    ShellFolderTest::SetUp();
    WriteBmp("list.bmp");
    WriteFile("menu_promotion.txw",
              "Promotion,GameMode Promote_Q,GameMode Promote_Cancel\r\n2,2,c\r\nbraun.bmp\r\n"
              "letter.bmp\r\nbutton:.1,.1,.3,.1,button.bmp,Knight,GameMode Promote_N\r\nend\r\n");
    WriteFile("menu_watch.txw",
              "Watch,WatchChosenGame,SetMenu_Main\r\n2,2,c\r\nbraun.bmp\r\nletter.bmp\r\n"
              "list:.1,.1,.8,.3,list.bmp,watchgame,names_watch.txt\r\nend\r\n");
    WriteFile("menu_replayerror.txw",
              "Error,SetMenu_Main,SetMenu_Main\r\n2,2,c\r\nbraun.bmp\r\nletter.bmp\r\n"
              "label:.1,.1,.8,.3,${replayerror},5\r\nend\r\n");
  }
  void WriteBmp(const char* name) { WriteFile(name, ReadFile("button.bmp")); }

  Form1& NewGame(bool standard) {
    Form1& f = MakeForm();
    f.SetSetting("rules", standard ? 1.0f : 0.0f);
    f.SetSetting("blackplayer", 0);  // both sides by hand
    f.ExecuteCommand("ResetGame");
    f.Mode = 1;
    return f;
  }
  // Runs passes until the keys queued are taken and the figures rest (the
  // first pass fetches the keys, the second handles them).
  void Settle() {
    Passes(2);
    for (int i = 0; i < 200 && (form->AnyFigureBusy() || !form->Keys.Empty()); ++i) Passes(1);
    Passes(1);
  }
  // White's b-pawn walks to b7 and the black knight leaves b8 free.
  void PawnToSeventh() {
    const int moves[][4] = {{0, 1, 0, 3}, {1, 6, 1, 4}, {0, 3, 1, 4}, {0, 6, 0, 5},
                            {1, 4, 0, 5}, {2, 7, 1, 6}, {0, 5, 1, 6}, {1, 7, 2, 5}};
    for (const auto& m : moves) Play(m[0], m[1], m[2], m[3]);
  }
  void EnterPromotion() {
    form->Cursor.X = 1;
    form->Cursor.Y = 6;
    form->EnterOnBoard();
    form->Cursor.Y = 7;
    form->EnterOnBoard();
  }
};

TEST_F(ReplayFlow, ThePlayersChoiceOfPieceIsPlayedAndShown) {
  struct Case {
    int key;
    int16_t piece;  // on b8 afterwards; 0: the move was taken back
  };
  const Case cases[] = {{'Q', zv::kQueen}, {'R', zv::kRook}, {'B', zv::kBishop}, {'N', zv::kKnight},
                        {kKeyEnter, zv::kQueen}, {kKeyEscape, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Form1& f = NewGame(true);
    PawnToSeventh();
    EnterPromotion();
    ASSERT_EQ(f.Mode, 2) << "the promotion menu asks";
    EXPECT_EQ(f.CurrentMenu().Caption(), "Promotion");
    EXPECT_EQ(f.Game.SideToMove(), 1) << "nothing is played before the choice";
    platform.QueueKey(c.key);
    Settle();
    EXPECT_EQ(f.Mode, 1) << "back on the board";
    EXPECT_FALSE(f.Cursor.HasSelection);
    if (c.piece != 0) {
      EXPECT_EQ(f.Game.ShownPiece(1, 7), c.piece);
      EXPECT_EQ(f.Game.ShownPiece(1, 6), 0);
      EXPECT_EQ(f.Game.SideToMove(), -1);
    } else {
      EXPECT_EQ(f.Game.ShownPiece(1, 6), zv::kPawn) << "the pawn stays where it was";
      EXPECT_EQ(f.Game.SideToMove(), 1);
    }
    form.reset();
  }
}

TEST_F(ReplayFlow, UnderTheOwnRulesAPawnBecomesAQueenWithoutAsking) {
  Form1& f = NewGame(false);
  PawnToSeventh();
  EnterPromotion();
  EXPECT_NE(f.Mode, 2);
  for (int i = 0; i < 200 && f.AnyFigureBusy(); ++i) f.DrawFigures();
  EXPECT_EQ(f.Game.ShownPiece(1, 7), zv::kQueen);
}

constexpr const char* kGames =
    "[White \"Morphy, Paul\"]\n[Black \"Isouard\"]\n[Result \"*\"]\n\n"
    "1. e4 d5 2. exd5 Qxd5 *\n\n"
    "[White \"Broken\"]\n[Black \"Game\"]\n\n1. e4 e5 2. Ke3 *\n";

TEST_F(ReplayFlow, AGameChosenInTheWatchMenuIsSteppedThroughWithoutEngines) {
  Form1& f = NewGame(false);
  std::filesystem::create_directory("games");
  WriteFile("games/famous.pgn", kGames);
  f.ExecuteCommand("SetMenu_Watch");
  EXPECT_EQ(ReadFile("names_watch.txt"), "Morphy - Isouard\r\nBroken - Game\r\n");
  ASSERT_EQ(f.CurrentMenu().Caption(), "Watch");
  platform.QueueKey(kKeyEnter);  // the first game
  Settle();
  ASSERT_TRUE(f.Replay.Active());
  EXPECT_EQ(f.Game.Rules(), zv::RuleSet::Standard);
  EXPECT_EQ(f.Mode, 0);
  f.Replay.TogglePause();  // the steps below are the player's alone

  struct Step {
    int key;
    int ply;         // the plies shown afterwards
    int16_t onD5;    // what stands on d5 then
  };
  const Step steps[] = {{kKeyRight, 1, 0},          {kKeyRight, 2, -zv::kPawn},
                        {kKeyRight, 3, zv::kPawn},  {kKeyRight, 4, -zv::kQueen},
                        {kKeyRight, 4, -zv::kQueen}, {kKeyLeft, 3, zv::kPawn},
                        {kKeyLeft, 2, -zv::kPawn},   {kKeyTab, 2, -zv::kPawn}};
  for (const Step& s : steps) {
    platform.QueueKey(s.key);
    Settle();
    EXPECT_EQ(f.Replay.Ply(), s.ply) << s.key;
    EXPECT_EQ(f.Game.ShownPiece(3, 4), s.onD5) << s.key << " to ply " << s.ply;
  }
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "StartMoveSearch"), 0) << "no engine moves";
  f.EnterOnBoard();
  EXPECT_FALSE(f.Cursor.HasSelection);

  platform.QueueKey(kKeyEscape);
  Settle();
  EXPECT_EQ(f.Mode, 2) << "Escape: the main menu";
  f.ExecuteCommand("ResetGame");
  EXPECT_FALSE(f.Replay.Active()) << "a new game leaves the replay";
  EXPECT_EQ(f.Game.Rules(), zv::RuleSet::Own);
  EXPECT_EQ(f.Game.ShownPiece(3, 1), zv::kPawn);
}

TEST_F(ReplayFlow, AGameThatCannotBeReadShowsItsFaultAndNothingOfItself) {
  Form1& f = NewGame(false);
  WriteFile("games.pgn", kGames);
  EXPECT_FALSE(f.StartReplay("games.pgn", 2));
  EXPECT_FALSE(f.Replay.Active());
  EXPECT_EQ(f.CurrentMenu().Caption(), "Error");
  const std::string error = f.MenuText("replayerror").value_or("");
  for (const char* part : {"games.pgn", "game 2", "move 2", "Ke3"})
    EXPECT_NE(error.find(part), std::string::npos) << error;
  EXPECT_EQ(f.Game.ShownPiece(4, 1), zv::kPawn) << "the board is as it was";

  // Chosen from the list of the file's games, it is refused the same way.
  std::string listError;
  f.OfferGames(GamesInFile("games.pgn", listError));
  EXPECT_EQ(f.CurrentMenu().Caption(), "Watch");
  f.SetSetting("watchgame", 1);
  f.ExecuteCommand("WatchChosenGame");
  EXPECT_EQ(f.CurrentMenu().Caption(), "Error");
}

}  // namespace
