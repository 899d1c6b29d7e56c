// The replay driver without a window: which ply the board shows, pausing,
// when automatic play plays the next move, and the status line.

#include <gtest/gtest.h>

#include "shell/replay_driver.h"

namespace {

// Start(3) gives plies with index 0 to 2: two steps forward bring Ply to 2, Left takes back the
// move with index 1 and pauses, and two more steps reach the end.
TEST(ReplayDriver, StepsStayWithinTheGameAndLeftPauses) {
  ReplayDriver replay;
  // With no game started, and again at the end, the step gives a false answer instead of a ply.
  EXPECT_FALSE(replay.StepForward()) << "nothing to step before a game is started";
  replay.Start(3, "A - B", "White wins");
  EXPECT_TRUE(replay.Active());
  EXPECT_FALSE(replay.StepBack()) << "nothing before the start position";
  EXPECT_EQ(replay.StepForward(), 0);
  EXPECT_EQ(replay.StepForward(), 1);
  EXPECT_FALSE(replay.Paused()) << "Right keeps automatic play as it was";
  EXPECT_EQ(replay.StepBack(), 1) << "Left shows the plies before the last one";
  EXPECT_TRUE(replay.Paused());
  EXPECT_EQ(replay.Ply(), 1);
  EXPECT_EQ(replay.StepForward(), 1);
  EXPECT_EQ(replay.StepForward(), 2);
  EXPECT_TRUE(replay.AtEnd());
  EXPECT_FALSE(replay.StepForward()) << "nothing after the last move";
  replay.Stop();
  EXPECT_FALSE(replay.Active());
  EXPECT_EQ(replay.Ply(), 0);
}

// WaitSeconds falls as the speed rises, from 4 s at speed 0 through 0.8 s at 0.01 down to 0.2 s at
// 1.
TEST(ReplayDriver, AutomaticPlayWaitsByTheGameSpeedAndStopsWhenPausedOrAtTheEnd) {
  // The wait shrinks as the game speed grows, within bounds.
  EXPECT_FLOAT_EQ(ReplayDriver::WaitSeconds(0.01f), 0.8f);
  EXPECT_GT(ReplayDriver::WaitSeconds(0.002f), ReplayDriver::WaitSeconds(0.018f));
  EXPECT_FLOAT_EQ(ReplayDriver::WaitSeconds(0.0f), 4.0f);
  EXPECT_FLOAT_EQ(ReplayDriver::WaitSeconds(1.0f), 0.2f);

  ReplayDriver replay;
  replay.Start(2, "A - B", "");
  // Due adds the seconds passed: 0.5 is short of 0.8, 0.5 plus 0.31 reaches it, and then the count
  // starts again from zero.
  EXPECT_FALSE(replay.Due(0.5f, 0.01f));
  EXPECT_TRUE(replay.Due(0.31f, 0.01f)) << "0.81 s waited of 0.8";
  EXPECT_FALSE(replay.Due(0.1f, 0.01f)) << "the wait begins anew";
  EXPECT_EQ(replay.StepForward(), 0);
  replay.TogglePause();
  EXPECT_FALSE(replay.Due(10, 0.01f)) << "paused";
  replay.TogglePause();
  // Resuming starts the count at zero, so 0.5 is not enough, and 0.5 more makes 1.0 s.
  EXPECT_FALSE(replay.Due(0.5f, 0.01f)) << "resuming waits a whole wait";
  EXPECT_TRUE(replay.Due(0.5f, 0.01f));
  EXPECT_EQ(replay.StepForward(), 1);
  // After the second ply of two nothing is due, whatever time is given, negative included.
  EXPECT_FALSE(replay.Due(10, 0.01f)) << "at the end";
  EXPECT_FALSE(replay.Due(-5, 0.01f));
}

TEST(ReplayDriver, StatusNamesPlayersMoveAndResult) {
  ReplayDriver replay;
  EXPECT_EQ(replay.StatusText(), "");
  replay.Start(3, "Morphy - Isouard", "White wins by checkmate");
  struct Case {
    int ply;
    const char* second;  // the second line
  };
  // Three plies make two moves, so the total is 2; Black's reply is marked "1...", and only the
  // last ply adds the result.
  const Case cases[] = {{0, "start position"},
                        {1, "move 1 of 2"},
                        {2, "move 1... of 2"},
                        {3, "move 2 of 2: White wins by checkmate"}};
  for (const Case& c : cases) {
    while (replay.Ply() < c.ply) replay.StepForward();
    EXPECT_EQ(replay.StatusText(),
              std::string("Replay: Morphy - Isouard\n") + c.second + "\nSpace: pause, Left/Right: step");
  }
  replay.TogglePause();
  EXPECT_NE(replay.StatusText().find("Space: go on"), std::string::npos);
}

}  // namespace
