// A pass draws only when the picture would change: a game left alone on the
// board, in a menu or while an engine thinks draws nothing, and every kind
// of change draws at once (in the next pass for what arrives as an event at
// the end of a pass), then nothing again.

#include <gtest/gtest.h>

#include <functional>

#include "input/mouse.h"
#include "menu/menu.h"
#include "shell_fixture.h"

namespace {

class ScreenDrawing : public ShellFolderTest {
 protected:
  // Frames drawn over `n` passes.
  int FramesOver(int n) {
    const int before = form->FramesDrawn();
    Passes(n);
    return form->FramesDrawn() - before;
  }
  static FakeMouseDevice& Mouse() {
    static FakeMouseDevice mouse;  // outlives every test
    return mouse;
  }
};

TEST_F(ScreenDrawing, EachChangeDrawsOnceAndRestDrawsNothing) {
  InitInput(Mouse());
  Form1& f = MakeForm();
  FakeArmies();
  f.ExecuteCommand("ResetGame SetViewWhite");
  f.View.MouseCamera = false;
  struct Change {
    const char* what;
    std::function<void()> make;
    int passes;  // until it is drawn: 2 for what comes as a window event
  };
  const Change changes[] = {
      {"free view", [&] { f.Mode = 0; }, 1},
      {"camera turned", [&] { f.View.ViewAlpha += 0.5f; }, 1},
      {"camera key (W)", [&] { platform.QueueKey('W'); }, 2},
      {"pointer moved", [&] { Mouse().MoveX(40, 10); }, 1},
      {"board cursor", [&] { f.Mode = 1; }, 1},
      {"cursor key", [&] { platform.QueueKey(39); }, 2},
      {"selection (Enter on b1)",
       [&] {
         f.Cursor = {1, 0};
         f.EnterOnBoard();
       },
       1},
      {"board colour", [&] { f.SetSetting("whitesqr", 2); }, 1},
      {"window shown again", [&] { platform.Events.push_back({WindowEventType::Shown, 0, 0}); }, 2},
      {"chess symbols", [&] { f.ShowSymbols = true; }, 1},
      {"engine thinking",
       [&] {
         White().StartMoveSearch();  // mode 3 without a search is left at once
         f.Mode = 3;
       },
       1},
      {"search progress", [&] { White().progress = 0.75f; }, 1},
      {"menu", [&] { f.ExecuteCommand("SetMenu_Main"); }, 1},
      {"menu focus (Down)", [&] { platform.QueueKey(40); }, 2},
      {"pointer over the menu", [&] { Mouse().MoveY(-30, 20); }, 1},
  };
  f.Mode = 1;
  Passes(3);
  ASSERT_EQ(FramesOver(5), 0) << "at rest";
  for (const Change& c : changes) {
    c.make();
    EXPECT_EQ(FramesOver(c.passes), 1) << c.what;
    EXPECT_EQ(FramesOver(5), 0) << "after " << c.what;
  }
  EXPECT_EQ(f.Mode, 2);
  EXPECT_EQ(f.Menu->Focus(), 1);  // the button
  EXPECT_GT(platform.Waits, 5 * 16);  // passes at rest wait for the next event or frame
  static FakeMouseDevice still;
  InitInput(still);
}

TEST_F(ScreenDrawing, MovingFiguresDrawEveryPassUntilTheSceneEnds) {
  Form1& f = MakeForm();
  FakeArmy* black = nullptr;
  FakeArmy& white = FakeArmies(&black);
  white.instant = black->instant = false;
  white.framesPerStep = black->framesPerStep = 4;
  f.SetSetting("blackplayer", 0);  // no engine starts its turn after the move
  f.ExecuteCommand("ResetGame SetViewWhite");
  f.View.MouseCamera = false;
  f.Mode = 1;
  Passes(3);
  f.Cursor = {4, 1};
  f.EnterOnBoard();
  f.Cursor.Y = 3;
  f.EnterOnBoard();  // e2-e4
  ASSERT_TRUE(f.AnyFigureBusy());
  int passes = 0;
  for (; f.AnyFigureBusy() && passes < 500; ++passes) ASSERT_EQ(FramesOver(1), 1) << passes;
  EXPECT_GT(passes, 4);
  EXPECT_NE(f.Game.Shown()[4][3], 0);
  EXPECT_EQ(FramesOver(1), 1);  // the board showing the move played
  EXPECT_EQ(FramesOver(5), 0);
}

TEST_F(ScreenDrawing, AMenuKeptForItsLookIsBuiltAgainWhenItChanges) {
  Form1& f = MakeForm();
  f.ExecuteCommand("SetMenu_Main");
  Passes(2);
  const auto built = f.Menu->Geometry().TexturedItems().size();
  // The focus frame is new geometry: the menu is built again for it.
  platform.QueueKey(40);
  Passes(2);
  EXPECT_EQ(f.Menu->Focus(), 1);  // the button
  EXPECT_GT(f.Menu->Geometry().TexturedItems().size(), built);
}

}  // namespace
