#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "board_player.h"

namespace {

// The rectangle of the first widget of `kind` in a menu file.
bool FindWidget(const std::string& menu, const std::string& kind, float r[4]) {
  std::istringstream in(menu);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(kind + ":", 0) != 0) continue;
    std::istringstream fields(line.substr(kind.size() + 1));
    std::string f;
    for (int i = 0; i < 4; ++i) {
      if (!std::getline(fields, f, ',')) return false;
      r[i] = std::strtof(f.c_str(), nullptr);
    }
    return true;
  }
  return false;
}

TEST(GameMenus, IntroductionMenusOptionsHelpEngineOptionsAndExit) {
  if (!HaveTools()) GTEST_SKIP() << "xdotool or ImageMagick is missing";
  GameDriver game(ZV_ARTEFACT_DIR, "menus");
  ASSERT_TRUE(game.Start()) << "the introduction did not show";
  game.Screenshot("introduction");

  // Enter plays; Escape in the game shows the exit menu; its middle button
  // leads to the main menu.
  game.Key("Return");
  game.Screenshot("board");
  game.Key("Escape");
  game.Screenshot("exit-menu");
  Point mainButton{};
  GameDriver::WidgetPoint(1.2f, 1, .15f, .5f, .7f, .14f, .5f, .5f, mainButton.x, mainButton.y);
  ASSERT_TRUE(game.ClickAt(mainButton.x, mainButton.y));
  game.Screenshot("main-menu");

  // Options: the game speed slider near its right end and the lower arrow of
  // White's engine list.
  Point options = FullScreen(.52f, .30f, .4f, .075f);
  ASSERT_TRUE(game.ClickAt(options.x, options.y));
  game.Screenshot("options");
  int from = game.LogSize();
  // Beyond the track's end (0.8 of the slider): the value is 1 wherever the
  // pointer lands within the driver's reach.
  Point slider = FullScreen(.68f, .21f, .28f, .07f, .85f);
  ASSERT_TRUE(game.ClickAt(slider.x, slider.y));
  EXPECT_GE(game.WaitForLog("SetSetting gamespeed=1", 5, from), 0);
  Point engineArrow = FullScreen(.49f, .375f, .15f, .11f, .95f, .25f);
  ASSERT_TRUE(game.ClickAt(engineArrow.x, engineArrow.y, 1.5));
  EXPECT_GE(game.WaitForLog("SetSetting whiteengineindex=1", 5, from), 0);
  int reopened = game.WaitForLog("Engine.OpenEngine 1", 10, from);
  EXPECT_GE(reopened, 0);
  EXPECT_GE(game.WaitForLog("[OpenEngine] OK", 10, reopened), 0);
  game.Screenshot("options-changed");
  Point back = FullScreen(.3f, .88f, .4f, .075f);
  ASSERT_TRUE(game.ClickAt(back.x, back.y));

  // Quick help, then back to the main menu from there.
  Point help = FullScreen(.52f, .48f, .4f, .075f);
  ASSERT_TRUE(game.ClickAt(help.x, help.y));
  game.Screenshot("quick-help");
  Point helpToMain = FullScreen(.55f, .89f, .35f, .075f);
  ASSERT_TRUE(game.ClickAt(helpToMain.x, helpToMain.y));

  // Engine options for White: the engine's own menu with its slider; OK
  // sends the new depth to the engine.
  Point engineOptions = FullScreen(.52f, .39f, .4f, .075f);
  ASSERT_TRUE(game.ClickAt(engineOptions.x, engineOptions.y));
  game.Screenshot("engine-options");
  from = game.LogSize();
  Point whiteDepth = FullScreen(.08f, .65f, .38f, .075f);
  ASSERT_TRUE(game.ClickAt(whiteDepth.x, whiteDepth.y, 1.5));
  EXPECT_GE(game.WaitForLog("[LoadOptions] OK", 10, from), 0);
  game.Screenshot("white-engine-options");
  float r[4];
  ASSERT_TRUE(FindWidget(game.ReadFile("menu_AdvancedWhiteEngineOptions.txw"), "slider", r));
  Point depth = FullScreen(r[0], r[1], r[2], r[3], .5f);
  ASSERT_TRUE(game.ClickAt(depth.x, depth.y));
  EXPECT_GE(game.WaitForLog("SetSetting AdvancedWhiteEngineOptions_searchdepth=.5", 5, from), 0);
  game.Screenshot("white-engine-options-changed");
  Point ok = FullScreen(.3f, .9f, .4f, .09f);
  ASSERT_TRUE(game.ClickAt(ok.x, ok.y, 1.5));
  EXPECT_GE(game.WaitForLog("[WriteOptions] OK", 10, from), 0);
  EXPECT_NE(game.ReadFile("eng_in_1.dat").find("searchdepth="), std::string::npos);

  // Back to the game, then Escape: the exit menu, and leave.
  game.Key("Escape");  // engine options -> main menu
  game.Key("Escape");  // main menu -> game
  game.Key("Escape");  // game -> exit menu
  game.Screenshot("exit-menu-again");
  Point leave{};
  GameDriver::WidgetPoint(1.2f, 1, .15f, .32f, .7f, .14f, .5f, .5f, leave.x, leave.y);
  ASSERT_TRUE(game.ClickAt(leave.x, leave.y, 0.2));
  EXPECT_EQ(game.WaitForExit(), 0);
  std::vector<std::string> log = game.Log();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "Ende");
  EXPECT_EQ(game.EnginesRunning(), 0);
}

// Menus by keys alone: the focus moves with Down and Tab, Enter presses the
// focused button, Right changes the focused list and slider, Escape goes
// back; the focus frame and the lit button show in the screenshots (taken a
// while after the keys: the game takes one key a frame).
TEST(GameMenus, KeysAloneOpenOptionsChangeAListAndGoBack) {
  if (!HaveTools()) GTEST_SKIP() << "xdotool or ImageMagick is missing";
  GameDriver game(ZV_ARTEFACT_DIR, "keys");
  ASSERT_TRUE(game.Start()) << "the introduction did not show";
  // Keep the pointer away from the buttons: only the focus is lit.
  ASSERT_TRUE(game.PointerTo(0.95f, 0.95f));

  // Introduction: Play, Main menu, Quick help from left to right.
  game.Key("Down Down", 1.5);
  game.Screenshot("introduction-focus");
  int from = game.LogSize();
  game.Key("Return");
  ASSERT_TRUE(game.WaitForMenu(from)) << "no main menu";

  // Main menu: the left column (New game, Back to the game, Undo move, Redo
  // move, Save game, Load game; no Continue without a game of an earlier
  // run), then the right one (View of the side to move, Options).
  game.Key("Down Down Tab Down Down Down Down Tab", 1.5);
  game.Screenshot("main-menu-focus");
  from = game.LogSize();
  game.Key("Return");
  ASSERT_TRUE(game.WaitForMenu(from)) << "no options";

  // Options: the first list is the light squares; the game speed slider
  // is the first widget of the third column (four lists, five lists and
  // two buttons before it). Shift+Tab goes back: the buttons, Black's engine.
  from = game.LogSize();
  game.Key("Down Right");
  EXPECT_GE(game.WaitForLog("SetSetting whitesqr=1", 5, from), 0);
  game.Key("Down Down Down Down Down Down Down Down Down Down Down Right", 1.5);
  EXPECT_GE(game.WaitForLog("SetSetting gamespeed=.6", 5, from), 0);
  game.Screenshot("options-slider-focus");
  game.Key("shift+Tab shift+Tab shift+Tab Left", 1.5);
  // From the first engine back round to the last one the list names.
  std::istringstream names(game.ReadFile("names_engines.txt"));
  int engines = 0;
  for (std::string line; std::getline(names, line);)
    if (!line.empty() && line != "\r") ++engines;
  EXPECT_GE(game.WaitForLog("SetSetting blackengineindex=" + std::to_string(engines - 1), 5, from), 0);
  game.Screenshot("options-list-changed");

  // Escape: back to the main menu; its Back to the game by Enter; the exit
  // menu by Escape, and Enter on its first button leaves the game.
  from = game.LogSize();
  game.Key("Escape");
  ASSERT_TRUE(game.WaitForMenu(from)) << "no main menu again";
  game.Key("Down Down Return");
  game.Key("Escape");
  game.Key("Down", 1.5);
  game.Screenshot("exit-menu-focus");
  game.Key("Return", 0.2);
  EXPECT_EQ(game.WaitForExit(), 0);
  std::vector<std::string> log = game.Log();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "Ende");
}

}  // namespace
