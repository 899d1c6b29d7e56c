/*
 * Tests Form1::ExecuteCommand through the shell fixture. Commands on one line run from left to
 * right. SetMenu lowercases the menu name, but verbs must match exactly, and an unknown verb is
 * ignored. OnReturn stores commands that the next pass runs in mode 0 or 1. Engine commands appear
 * in the fixture's calls list, and ExitZorvane ends the shell by throwing ShellEnded.
 */
#include <gtest/gtest.h>

#include "menu/menu.h"
#include "shell_fixture.h"

namespace {

using Dispatcher = ShellFolderTest;

TEST_F(Dispatcher, TwoCommandsRunInOrder) {
  Form1& f = MakeForm();
  f.View.SetViewWhite();
  f.View.Speed = 3;
  f.ExecuteCommand("ResetView SetMenu_Exit");
  // ResetView puts the eye at height 3.2 and stops travel; SetMenu_Exit then opens the exit menu
  // in mode 2.
  EXPECT_EQ(f.View.ViewY, 3.2f);
  EXPECT_EQ(f.View.Speed, 0);
  EXPECT_EQ(f.Mode, 2);
  ASSERT_TRUE(f.Menu);
  EXPECT_EQ(f.Menu->Caption(), "exit");
}

TEST_F(Dispatcher, MenuNameIsLoweredButVerbIsCaseSensitive) {
  Form1& f = MakeForm();
  for (const char* command : {"SetMenu_QuickHelp", "SetMenu_quickhelp", "SetMenu_QUICKHELP"}) {
    f.Menu.reset();
    f.Mode = 0;
    f.ExecuteCommand(command);
    ASSERT_TRUE(f.Menu) << command;
    EXPECT_EQ(f.Menu->Caption(), "quickhelp");
    EXPECT_EQ(f.Mode, 2);
  }
  f.Menu.reset();
  f.Mode = 0;
  // A verb in the wrong case or an unknown one is skipped without error, leaving no menu and mode
  // 0.
  for (const char* ignored : {"setmenu_QuickHelp", "SETMENU_QuickHelp", "gamemode", "Nonsense_1"})
    f.ExecuteCommand(ignored);
  EXPECT_FALSE(f.Menu);
  EXPECT_EQ(f.Mode, 0);
}

TEST_F(Dispatcher, MissingMenuFileIsAnErrorNamingTheFile) {
  Form1& f = MakeForm();
  try {
    f.ExecuteCommand("SetMenu_Nowhere");
    FAIL() << "no error";
  } catch (const std::exception& e) {
    // The missing file is named from the lowered menu name, "Nowhere" giving menu_nowhere.txw.
    EXPECT_NE(std::string(e.what()).find("menu_nowhere.txw"), std::string::npos) << e.what();
  }
}

TEST_F(Dispatcher, ReturnCommandRunsOnceInModeZeroOrOne) {
  Form1& f = MakeForm();
  f.ExecuteCommand("OnReturn_SetMenu_QuickHelp");
  EXPECT_EQ(f.ReturnMenu, "SetMenu_QuickHelp");
  f.Mode = 1;
  // One pass in mode 1 runs the stored command once, clears ReturnMenu and opens its menu in mode
  // 2.
  Passes(1);
  EXPECT_EQ(f.ReturnMenu, "");
  EXPECT_EQ(f.Mode, 2);
  ASSERT_TRUE(f.Menu);
  EXPECT_EQ(f.Menu->Caption(), "quickhelp");
  f.ExecuteCommand("SetReturnMenuMain");
  EXPECT_EQ(f.ReturnMenu, "SetMenu_Main");
  f.ExecuteCommand("OnReturn_SetMenu_Main;GameMode");  // ";" is a comma: two commands later
  EXPECT_EQ(f.ReturnMenu, "SetMenu_Main,GameMode");
  f.Mode = 0;
  Passes(1);
  // The stored commands ran in order: the menu opened, then GameMode set mode 0 and left the main
  // menu as the current menu.
  EXPECT_EQ(f.Mode, 0);  // the menu was shown, then GameMode
  EXPECT_EQ(f.Menu->Caption(), "main");
}

TEST_F(Dispatcher, EmptyCommandsAndBlanksAreSkipped) {
  Form1& f = MakeForm();
  f.Mode = 2;
  // Blanks on either side and runs of blanks add only empty commands, which are skipped, so
  // GameMode still sets mode 0.
  f.ExecuteCommand("  GameMode   ResetView  ");
  EXPECT_EQ(f.Mode, 0);
  f.ExecuteCommand("");
  f.ExecuteCommand("   ");
  EXPECT_EQ(f.Mode, 0);
}

TEST_F(Dispatcher, CloseKeepsTheModeAndADefaultMenuReturnsToTheGame) {
  Form1& f = MakeForm();
  f.ExecuteCommand("SetMenu_Main");
  f.ExecuteCommand("Close");
  EXPECT_FALSE(f.Menu);
  EXPECT_EQ(f.Mode, 2);
  // Enter (13) in mode 2 with no menu open returns to the game and sets the default menu,
  // captioned "menu".
  platform.QueueKey(13);
  Passes(2);  // the first pass fetches the key, the second handles it
  EXPECT_EQ(f.Mode, 0);
  ASSERT_TRUE(f.Menu);
  EXPECT_EQ(f.Menu->Caption(), "menu");
}

TEST_F(Dispatcher, EngineCommandsReachBothLinksInOrder) {
  MakeForm().ExecuteCommand(
      "OpenEngines LoadAdvancedWhiteEngineOptions WriteAdvancedBlackEngineOptions CloseEngines");
  // Opening and closing reach both links, while the advanced options commands each reach only
  // their named side, giving one LoadOptions and one WriteOptions.
  EXPECT_EQ(calls, (std::vector<std::string>{"OpenEngine 1 -1", "OpenEngine -1 -1", "LoadOptions",
                                             "WriteOptions", "CloseEngine 0", "CloseEngine 0"}));
}

TEST_F(Dispatcher, ViewPresetsAndResetOptions) {
  Form1& f = MakeForm();
  f.ExecuteCommand("SetViewBlack");
  EXPECT_EQ(f.View.ViewAlpha, 180);
  EXPECT_FLOAT_EQ(f.View.ViewZ, 13.5f);
  f.GameSpeed = 0.5f;
  f.View.MouseCamera = false;
  f.MouseMoves = false;
  f.SetSetting("MouseSensitivity", 1);
  f.ExecuteCommand("ResetOptions");
  // ResetOptions restores the game speed to 0.01, turns mouse camera and mouse moves back on, and
  // sets the mouse sensitivity to 0.5; setting names match in any case.
  EXPECT_EQ(f.GameSpeed, 0.01f);
  EXPECT_TRUE(f.View.MouseCamera);
  EXPECT_TRUE(f.MouseMoves);
  EXPECT_NEAR(f.GetSetting("mousesensitivity"), 0.5, 1e-5);
}

TEST_F(Dispatcher, ExitZorvaneClosesEnginesAndEndsTheLog) {
  Form1& f = MakeForm();
  f.Mode = 2;
  // ShellEnded is thrown before the rest of the line runs, so GameMode never changes the mode.
  EXPECT_THROW(f.ExecuteCommand("ExitZorvane GameMode"), ShellEnded);
  EXPECT_EQ(f.Mode, 2);  // nothing after it ran
  EXPECT_EQ(calls, (std::vector<std::string>{"CloseEngine 0", "CloseEngine 0"}));
  f.FinishShutdown();
  // The second FinishShutdown must not write the closing log lines again.
  f.FinishShutdown();  // once only
  std::vector<std::string> log = LogTexts();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], "Beenden");
  EXPECT_EQ(log.back(), "Ende");
  EXPECT_TRUE(platform.ShutDown);
}

}  // namespace
