#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

#include "menu/menu.h"
#include "platform/clock.h"
#include "platform/record_file.h"
#include "shell/stop_signals.h"
#include "shell_fixture.h"

namespace {

using MainLoop = ShellFolderTest;

int Count(const std::vector<std::string>& lines, const std::string& text) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

float Heartbeat() {
  zv::RecordFile signal;
  signal.Open("eng_io.dat", 4);
  return signal.GetSingle(1);
}

TEST_F(MainLoop, HeartbeatIsWrittenAtOnceThenEveryFiveSeconds) {
  double now = 1000;
  zv::SetClockForTesting([&] { return now; });
  Form1& f = MakeForm();
  f.Mode = 0;
  Passes(1);
  EXPECT_EQ(Heartbeat(), 1000);
  now = 1004.9;
  Passes(1);
  EXPECT_EQ(Heartbeat(), 1000);
  now = 1005;
  Passes(1);
  EXPECT_EQ(Heartbeat(), 1005);
  zv::SetClockForTesting({});
}

TEST_F(MainLoop, TwoKeysOfOneFrameAreHandledInTwoPasses) {
  Form1& f = MakeForm();
  f.ExecuteCommand("ResetGame");
  f.Mode = 1;
  platform.QueueKey(39);  // right
  platform.QueueKey(39);
  Passes(1);  // the events arrive at the end of the pass
  EXPECT_EQ(f.Cursor.X, 0);
  Passes(1);
  EXPECT_EQ(f.Cursor.X, 1);
  Passes(1);
  EXPECT_EQ(f.Cursor.X, 2);
}

TEST_F(MainLoop, FreeViewKeys) {
  Form1& f = MakeForm();
  struct Case {
    int key;
    int16_t mode;
    const char* menu;  // caption of the menu then shown, or ""
  };
  const Case cases[] = {{27, 2, "exit"}, {112, 2, "quickhelp"}, {32, 1, ""}, {77, 2, ""}};
  for (const Case& c : cases) {
    f.Menu.reset();
    f.Mode = 0;
    f.View.SetViewWhite();
    platform.QueueKey(c.key);
    Passes(2);
    EXPECT_EQ(f.Mode, c.mode) << c.key;
    if (*c.menu) {
      ASSERT_TRUE(f.Menu) << c.key;
      EXPECT_EQ(f.Menu->Caption(), c.menu);
    }
  }
  EXPECT_EQ(f.View.ViewY, 10);  // "M" shows the menu without touching the view
}

TEST_F(MainLoop, MenusGiveBackTheViewTheyFoundAndHomeShowsTheSideToMove) {
  Form1& f = MakeForm();
  f.Mode = 0;
  f.View.SetView(2, 3, 1, 30, -20);
  platform.QueueKey(27);  // Escape: the exit menu over the board
  Passes(2);
  ASSERT_EQ(f.Mode, 2);
  f.ExecuteCommand("ResetView");  // whatever the menus do with the camera
  platform.QueueKey(27);  // Escape again: back to the game
  Passes(2);
  EXPECT_EQ(f.Mode, 0);
  EXPECT_EQ(f.View.ViewX, 2);
  EXPECT_EQ(f.View.ViewAlpha, 30);
  // A command line that places the camera itself keeps its view.
  f.ExecuteCommand("SetMenu_Main");
  f.ExecuteCommand("SetViewBlack GameMode");
  EXPECT_EQ(f.View.ViewAlpha, 180);
  // Home: the view of the side to move.
  f.View.SetView(2, 3, 1, 30, -20);
  platform.QueueKey(36);
  Passes(2);
  EXPECT_EQ(f.View.ViewAlpha, 0);
  EXPECT_FLOAT_EQ(f.View.ViewZ, -5.5f);
}

TEST_F(MainLoop, MenuKeysMoveTheFocusChangeValuesAndPress) {
  Form1& f = MakeForm();
  WriteFile("menu_keys.txw",
            "keys,SetMenu_Main,SetMenu_Exit\r\n2,2,c\r\nbraun.bmp\r\nletter.bmp\r\n"
            "list:.1,.1,.8,.2,button.bmp,whitesqr,whitefields.txt\r\n"
            "slider:.1,.4,.8,.1,slider.bmp,gamespeed\r\n"
            "button:.1,.7,.8,.1,button.bmp,Help,SetMenu_QuickHelp\r\n");
  f.ExecuteCommand("SetMenu_Keys");
  f.ExecuteCommand("ResetOptions");  // game speed 0.5 on the slider
  const double square = f.GetSetting("whitesqr");
  struct Step {
    int key, shift;
    int focus;  // the focus after the key
  };
  const Step steps[] = {
      {40, 0, 0},  // Down: the list
      {39, 0, 0},  // Right: its next entry
      {9, 0, 1},   // Tab: the slider
      {39, 0, 1},  // Right: 0.6
      {39, 0, 1},  // Right: 0.7
      {37, 0, 1},  // Left: 0.6
      {9, 0, 2},   // Tab: the button
      {9, 0, 0},   // Tab: round to the list
      {9, 1, 2},   // Shift+Tab: back round to the button
      {38, 0, 1},  // Up: the slider
      {32, 0, 1},  // space: nothing in menus
  };
  for (const Step& s : steps) {
    platform.QueueKey(s.key, s.shift);
    Passes(2);
    ASSERT_EQ(f.Mode, 2);
    ASSERT_EQ(f.Menu->Caption(), "keys");
    EXPECT_EQ(f.Menu->Focus(), s.focus) << s.key << " shift " << s.shift;
  }
  EXPECT_EQ(f.GetSetting("whitesqr"), (static_cast<int>(square) + 1) % 4);
  EXPECT_NEAR(f.GetSetting("gamespeed"), 0.6, 1e-5);
  EXPECT_NEAR(f.GameSpeed, 0.6f * 0.016f + 0.002f, 1e-6);

  platform.QueueKey(40);  // Down: the button
  platform.QueueKey(13);  // Enter presses it
  Passes(3);
  EXPECT_EQ(f.Menu->Caption(), "quickhelp");

  // A menu shown again by "M" starts without a focus: Enter runs its
  // standard line, Escape always its cancel line.
  f.ExecuteCommand("SetMenu_Keys");
  platform.QueueKey(40);
  Passes(2);
  f.Mode = 0;
  platform.QueueKey(77);  // "M"
  Passes(2);
  ASSERT_EQ(f.Mode, 2);
  EXPECT_EQ(f.Menu->Focus(), -1);
  platform.QueueKey(13);
  Passes(2);
  EXPECT_EQ(f.Menu->Caption(), "main");
  f.ExecuteCommand("SetMenu_Keys");
  platform.QueueKey(40);
  platform.QueueKey(27);
  Passes(3);
  EXPECT_EQ(f.Menu->Caption(), "exit");
}

TEST_F(MainLoop, PointerIsLoggedInMenusOnlyWhenItMoves) {
  Form1& f = MakeForm();
  f.ExecuteCommand("SetMenu_Main");
  Passes(5);
  EXPECT_EQ(Count(LogTexts(), "0 0"), 1);
  f.Mode = 0;
  Passes(1);
  f.Mode = 2;
  Passes(3);
  EXPECT_EQ(Count(LogTexts(), "0 0"), 2);  // once more when a menu comes up again
}

TEST_F(MainLoop, StopSignalRunsTheShutdown) {
  Form1& f = MakeForm();
  InstallStopSignals();
  std::raise(SIGTERM);
  ASSERT_TRUE(StopRequested());
  EXPECT_EQ(f.MainLoop(), 0);
  std::vector<std::string> log = LogTexts();
  EXPECT_EQ(log.back(), "Ende");
  EXPECT_EQ(Count(log, "Beenden"), 1);
  EXPECT_EQ(Count(calls, "CloseEngine 0"), 2);
}

TEST_F(MainLoop, ClosingTheWindowRunsTheShutdown) {
  Form1& f = MakeForm();
  platform.Events.push_back({WindowEventType::Close, 0, 0});
  EXPECT_EQ(f.MainLoop(), 0);
  EXPECT_EQ(LogTexts().back(), "Ende");
  EXPECT_TRUE(platform.ShutDown);
}

TEST_F(MainLoop, AnErrorInAPassClosesTheEnginesAndFails) {
  Form1& f = MakeForm();
  f.Mode = 0;
  f.ReturnMenu = "SetMenu_Lost";
  EXPECT_EQ(f.MainLoop(), 1);
  std::vector<std::string> log = LogTexts();
  bool named = false;
  for (const std::string& line : log)
    if (line.find("menu_lost.txw") != std::string::npos) named = true;
  EXPECT_TRUE(named);
  EXPECT_EQ(log.back(), "Ende");
  EXPECT_EQ(Count(calls, "CloseEngine 0"), 2);
}

TEST_F(MainLoop, ExitButtonEndsTheGameWhileTheMenuIsStillDrawing) {
  Form1& f = MakeForm();
  f.ExecuteCommand("SetMenu_Main");
  f.Menu->StandardOperation = "SetMenu_Exit ExitZorvane";
  platform.QueueKey(13);
  EXPECT_EQ(f.MainLoop(), 0);
  EXPECT_EQ(LogTexts().back(), "Ende");
}

TEST_F(MainLoop, StartUpShowsTheIntroductionAndResetsTheOptions) {
  Form1& f = MakeForm();
  f.GameSpeed = 0.5f;
  WriteFile("eng_io.dat", "stale");
  f.StartUp();
  EXPECT_EQ(f.Mode, 2);
  ASSERT_TRUE(f.Menu);
  EXPECT_EQ(f.Menu->Caption(), "introduction");
  EXPECT_EQ(f.GameSpeed, 0.01f);
  EXPECT_EQ(f.View.ViewZ, -2.6f);
  EXPECT_EQ(f.Game.Shown()[4][0], 6);
  EXPECT_EQ(ReadFile("eng_io.dat"), "");  // the exchange files of earlier runs are gone
  EXPECT_EQ(calls, (std::vector<std::string>{"OpenEngine 1 -1", "OpenEngine -1 -1"}));
  std::vector<std::string> log = LogTexts();
  EXPECT_EQ(Count(log, "Start"), 1);
}

}  // namespace
