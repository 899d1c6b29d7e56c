// The computer as the player meets it, in the whole game under a virtual
// display: a new game against the computer, a game the computer plays
// against itself, an engine program killed while it thinks, and the game
// itself killed while engine programs start and end.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "board_player.h"

namespace {

class ComputerOpponent : public ::testing::Test {
 protected:
  explicit ComputerOpponent(const std::string& prefix = "computer")
      : game(ZV_ARTEFACT_DIR, prefix), player(game) {}

  // From the introduction to the options, by keys (the pointer kept away
  // from the widgets): Escape shows the main menu, where Options is the
  // eighth (six in the left column without Continue, then View).
  void ToOptions() {
    ASSERT_TRUE(game.PointerTo(0.95f, 0.95f));
    game.Key("Escape");
    const int from = game.LogSize();
    game.Key("Down Down Down Down Down Down Down Down Return");
    ASSERT_TRUE(game.WaitForMenu(from)) << "no options";
  }
  // Keys in the options menu. Down moves the focus from widget to widget:
  // the four board lists, the armies, White's who-plays and engine lists
  // (6th, 7th), Black's (8th, 9th), the engine and game options buttons,
  // the game speed slider (12th). Right steps the focused list or slider.
  static std::string Down(int times) {
    std::string keys;
    for (int i = 0; i < times; ++i) keys += " Down";
    return keys;
  }
  // Back from the options to the game (Escape twice), the pointer parked
  // over the board, away from the edges that turn the camera; White's view.
  void BackToGame() {
    game.Key("Escape");  // the main menu
    game.PointerTo(0, -0.3f);
    game.Key("Escape");
    game.Key("w");
  }
  void Leave() {
    EXPECT_EQ(player.Leave(), 0);
    EXPECT_EQ(game.EnginesRunning(), 0);
  }

  GameDriver game;
  BoardPlayer player;
};

// A new game with the defaults: the player plays 1.e4 by mouse and Black
// (the computer's) replies without any key.
TEST_F(ComputerOpponent, BlackRepliesByItself) {
  if (!HaveTools()) GTEST_SKIP() << "xdotool or ImageMagick is missing";
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(game.PointerTo(0, 0.97f));
  game.Key("Return");  // play
  game.Key("w");
  const int from = game.LogSize();
  player.MouseMove(4, 1, 4, 3, false, "e4");
  // No key from here on.
  ASSERT_GE(game.WaitForLog("Engine.StartMoveSearch -1", 30, from), 0);
  const int found = game.WaitForLog("Engine.FoundMove -1", 60, from);
  ASSERT_GE(found, 0);
  EXPECT_GE(game.WaitForLogStart("Move ", 30, found), 0);
  game.Sleep(2);
  game.Screenshot("black-replied");
  Leave();
}

class DemonstrationGame : public ComputerOpponent {
 protected:
  DemonstrationGame() : ComputerOpponent("demonstration") {}
};

// Both sides the computer's (Ostrel against Kelvar, both at depth 1): the
// game plays itself to its end menu. The engines' random numbers are
// seeded, so it is the same game every time (White mates in 35 half-moves).
TEST_F(DemonstrationGame, PlaysItselfToItsEndMenu) {
  if (!HaveTools()) GTEST_SKIP() << "xdotool or ImageMagick is missing";
  setenv("ZORVANE_SEED", "1", 1);
  const bool started = game.Start();
  unsetenv("ZORVANE_SEED");
  ASSERT_TRUE(started);
  ToOptions();
  game.Key(Down(6) + " Right");                 // White: Computer
  game.Key("Down Right");                       // White: Ostrel
  game.Key(Down(2) + " Right Right");           // Black: Kelvar
  game.Key(Down(3) + " Right Right Right Right Right", 1.5);  // the fastest scenes
  for (const char* set : {"whiteplayer=1", "whiteengineindex=1", "blackengineindex=2", "gamespeed=1"})
    EXPECT_GE(game.WaitForLog(std::string("SetSetting ") + set, 5), 0) << set;
  game.Screenshot("options");
  BackToGame();
  const int from = game.LogSize();
  ASSERT_TRUE(game.WaitForMenu(from, 900)) << "no end menu";
  game.Sleep(1);
  game.Screenshot("end-menu");
  int moves = 0;
  const std::vector<std::string> log = game.Log();
  for (int i = from; i < static_cast<int>(log.size()); ++i)
    if (log[i].rfind("Move ", 0) == 0) ++moves;
  EXPECT_GE(moves, 20);
  EXPECT_GE(game.WaitForLog("Engine.FoundMove 1", 1, from), 0);
  EXPECT_GE(game.WaitForLog("Engine.FoundMove -1", 1, from), 0);
  game.Key("Return");  // the end menu: see the board
  Leave();
}

class KilledEngine : public ComputerOpponent {
 protected:
  KilledEngine() : ComputerOpponent("killed-engine") {}
};

// Black's engine program (the Stockfish bridge, a second a move) killed
// while it thinks: within two seconds the game has noticed and started it
// again, Black's move still comes, frames went on all the while, and at the
// end no engine program is left.
TEST_F(KilledEngine, IsStartedAgainWhileFramesGoOn) {
  if (!HaveTools()) GTEST_SKIP() << "xdotool or ImageMagick is missing";
  // The depth the options carry over from the engine chosen before would
  // let Stockfish answer within milliseconds: its "go" reaches it three
  // seconds late, so the kill falls into the search.
  const std::string engines = game.Folder() + "/engines";
  std::ofstream(engines + "/latefish")
      << "#!/bin/sh\nwhile read -r line; do\n  case \"$line\" in go*) sleep 3 ;; esac\n"
      << "  echo \"$line\"\ndone | PATH=\"$PATH:/usr/games\" stockfish\n";
  std::filesystem::permissions(engines + "/latefish", std::filesystem::perms::owner_all);
  std::ofstream(engines + "/stockfish.uci")
      << "name=Stockfish\ncommand=" << engines << "/latefish\noption=Threads=1\noption=Hash=32\n";
  ASSERT_TRUE(game.Start());
  ToOptions();
  game.Key(Down(9) + " Right Right Right", 1.5);  // Black: Stockfish
  EXPECT_GE(game.WaitForLog("SetSetting blackengineindex=3", 5), 0);
  BackToGame();
  const int from = game.LogSize();
  player.MouseMove(4, 1, 4, 3, false);
  const int started = game.WaitForLog("Engine.StartSearch [Private] -1", 30, from);
  ASSERT_GE(started, 0);
  ASSERT_GE(game.WaitForLog("  -> OK", 10, started), 0);
  const std::vector<int> black = game.EngineIds("-1");
  ASSERT_EQ(black.size(), 1u);
  const int killedAt = game.LogSize();
  kill(black[0], SIGKILL);
  const int ended = game.WaitForLog("Engine.ProgramEnded -1", 2, killedAt);
  ASSERT_GE(ended, 0) << "not noticed within 2 s";
  EXPECT_GE(game.WaitForLog("  [OpenEngine] starting it once more", 2, ended), 0);
  game.Screenshot("thinking-again");
  const int found = game.WaitForLog("Engine.FoundMove -1", 60, ended);
  ASSERT_GE(found, 0);
  EXPECT_GE(game.WaitForLogStart("Move ", 30, found), 0);

  // The frame counts the game logs once a second while an engine thinks
  // kept growing across the kill.
  const std::vector<std::string> log = game.Log();
  long last = -1;
  int afterKill = 0;
  for (int i = started; i < found; ++i) {
    if (log[i].rfind("Frames ", 0) != 0) continue;
    const long frames = std::stol(log[i].substr(7));
    EXPECT_GT(frames, last) << log[i];
    last = frames;
    if (i > killedAt) ++afterKill;
  }
  EXPECT_GE(afterKill, 1);
  Leave();
}

class KilledGame : public ComputerOpponent {
 protected:
  KilledGame() : ComputerOpponent("killed-game") {}
};

// Engines opened and closed in quick turns, one of them slow to start (a
// wrapper that sleeps a second first), then the game killed with SIGKILL:
// a second later no engine program is left.
TEST_F(KilledGame, LeavesNoEngineProgram) {
  if (!HaveTools()) GTEST_SKIP() << "xdotool or ImageMagick is missing";
  const std::string folder = game.Folder();
  std::ofstream(folder + "/engines/slow") << "#!/bin/sh\nsleep 1\nexec ./ostrel \"$@\"\n";
  std::filesystem::permissions(folder + "/engines/slow", std::filesystem::perms::owner_all);
  std::ofstream(folder + "/engines.txt", std::ios::app) << "slow\n";
  std::ofstream(folder + "/names_engines.txt", std::ios::app) << "Slow\n";
  ASSERT_TRUE(game.Start());
  ToOptions();
  // Ostrel, Kelvar, Stockfish, Slow for each side, a frame or so apart.
  game.Key(Down(7) + " Right Right Right Right" + Down(2) + " Right Right Right Right", 0.1);
  EXPECT_GE(game.WaitForLog("SetSetting blackengineindex=4", 5), 0);
  EXPECT_GT(game.EnginesRunning(), 0);
  game.KillGame();
  game.Sleep(1);
  EXPECT_EQ(game.EnginesRunning(), 0);
}

}  // namespace
