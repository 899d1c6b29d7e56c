// The game benchmark's scripted moves: a move the rules refuse stops the
// benchmark with an error naming it instead of measuring figures at rest.
#include <gtest/gtest.h>

#include <stdexcept>

#include "shell/game_bench.h"
#include "shell_fixture.h"

namespace {

using GameBenchScript = ShellFolderTest;

TEST_F(GameBenchScript, ARefusedMoveIsAnError) {
  Form1& f = MakeForm();
  FakeArmies();
  f.ExecuteCommand("ResetGame");
  int passes = 0;
  double seconds = 0;
  PlayAndRun(f, {4, 1, 4, 3, false}, passes, seconds);  // e2-e4
  EXPECT_EQ(f.Game.SideToMove(), -1);
  try {
    PlayAndRun(f, {4, 6, 4, 3, false}, passes, seconds);  // e7-e4: three squares
    FAIL() << "a refused move was played";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "the scripted move from square (4, 6) to (4, 3) was refused");
  }
  EXPECT_EQ(f.Game.SideToMove(), -1);
}

}  // namespace
