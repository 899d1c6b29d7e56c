// The engine programs as the game sees them: started as child processes in
// a temporary game folder and driven only through the shared files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "chess/protocol.h"
#include "engines/board/board_text.h"
#include "engines/board/engine_board.h"
#include "platform/clock.h"
#include "tests/engines/game_side.h"

namespace zv::engines {
namespace {

using testing::GameSide;

const char* const kEngines[] = {"standard", "ostrel", "kelvar"};

std::string ExpectedMenu(const std::string& widgets, const std::string& w) {
  const std::string confirm = "Write" + w + " SetMenu_EngineOptions";
  std::string text = w + "," + confirm + "," + confirm + "\r\n2,2,c\r\nbraun.bmp\r\nletter.bmp\r\n"
                     "picture:0,0,1,.1,mmain.bmp\r\nbutton:.3,.9,.4,.09,button.bmp,OK," + confirm + "\r\n";
  return text + widgets + "\r\nend\r\n";
}

const std::string kSlider = "label:.05,.25,.4,.05,Calculation Depth\r\nslider:.05,.3,.4,.1,slider.bmp,";

std::string ExpectedWidgets(const std::string& engine, const std::string& w) {
  if (engine == "standard")
    return kSlider + w + "_searchdepth\r\nlabel:.05,.4,.4,.18,      1   2   3   4      "
           "#13#131 knows the rules#132 quick play#133 normal search#134 deep search";
  if (engine == "ostrel")
    return kSlider + w + "_searchdepth\r\nlabel:.05,.4,.4,.22,      1   2   3   4      "
           "#13#131 knows the rules#132 a bit better#133 normal#134 quiet good\r\n"
           "label:.55,.3,.4,.2,This engine is a speed-optimized#13version of the Standard-engine."
           "#13Due to this there's no#13large differece betweet theese#13engines. - But it's faster.";
  return kSlider + w + "_searchdepth\r\nlabel:.05,.4,.4,.22,      1   2   3   4      "
         "#13#131 knows the rules and#13  how to hit#132 knows the rules#133 knows the rules; slowly"
         "#134 sleep well...\r\nlabel:.55,.3,.4,.2,This engine is similar to#13an engine which I have"
         "#13made a few years ago;#13when I wrote my first#13chess programs. So it's a#13very slowly and "
         "stupid thing.";
}

class EnginePrograms : public ::testing::TestWithParam<const char*> {};

// Start-up, the menu file, both option commands, a move search, a repeated
// release and the end, for each program.
TEST_P(EnginePrograms, AnswerTheGameThroughTheFiles) {
  const std::string engine = GetParam();
  GameSide game(1);
  ASSERT_TRUE(game.Start(engine, {"1"}));
  ASSERT_TRUE(game.WaitForStart());
  // It thinks in the background of the game's drawing: at a lower priority.
  EXPECT_GE(getpriority(PRIO_PROCESS, static_cast<id_t>(game.Program().Id())), 10);
  EXPECT_EQ(game.CommandByte(2), 'N');  // written together with the "X"
  // Then the status and the heartbeat, each in a write of its own.
  EXPECT_TRUE(GameSide::WaitUntil([&] {
    return game.AnswerByte(1) == '0' && game.SignalRecord(protocol::kHeartbeatRecord) > 0;
  }));

  ASSERT_TRUE(game.Command("O\r\n"));
  // Written during start-up, before the first command is taken.
  const std::string w = "AdvancedWhiteEngineOptions";
  EXPECT_EQ(game.ReadWholeFile("menu_" + w + ".txw"), ExpectedMenu(ExpectedWidgets(engine, w), w));
  EXPECT_EQ(game.ReadWholeFile(protocol::AnswerFileName(1)).substr(1, 18), "searchdepth=.125\r\n");
  ASSERT_TRUE(game.Command("O SearchDepth=.625\r\n"));
  EXPECT_EQ(game.AnswerLine(), "searchdepth=.625");
  ASSERT_TRUE(game.Command("Osearchdepth=.125\r\n"));

  // A search of the start position answers one of White's twenty moves.
  protocol::Position start = StartPosition();
  ASSERT_TRUE(game.Command(protocol::MoveCommandText(1, start)));
  EngineBoard referee;
  referee.LoadPosition(start);
  const auto [x, y, zx, zy] = protocol::DecodeMoveNumber(game.AnswerMove());
  EXPECT_TRUE(referee.MoveAllowed(x, y, zx, zy)) << game.AnswerMove();

  // A second release without a new hold runs nothing.
  game.SetAnswerByte(1, '0');
  game.Release();
  SleepSeconds(0.3);
  EXPECT_EQ(game.AnswerByte(1), '0');

  game.Hold();
  game.WriteCommand("X");
  game.Release();
  EXPECT_TRUE(GameSide::WaitUntil([&] { return game.CommandByte(1) == 'O'; }));
  EXPECT_TRUE(game.Program().WaitFor(5));
  EXPECT_EQ(game.Program().ExitStatus(), 0);
}

// A middlegame in which a search of depth 8 would take minutes.
const char* const kMiddlegame = "r.bq.rk. pppp.ppp ..n..n.. ..b.p... ..B.P... ..NP.N.. PPP..PPP R.BQ.RK.";

// Holds, writes an "M" command for the middlegame and releases; true once
// the program searches.
bool StartDeepSearch(GameSide& game) {
  if (!game.Hold()) return false;
  game.WriteCommand(protocol::MoveCommandText(1, PositionFromRanks(kMiddlegame)));
  game.Release();
  return GameSide::WaitUntil([&] { return game.AnswerByte(1) == '1'; });
}

// A hold stops a search that would take minutes at once: the program answers
// an allowed move, confirms the hold and takes the next command.
TEST_P(EnginePrograms, AHoldStopsADeepSearch) {
  GameSide game(1);
  game.WriteHeartbeat(static_cast<float>(SecondsSinceMidnight()));
  ASSERT_TRUE(game.Start(GetParam(), {"1", "searchdepth=1.875"}) && game.WaitForStart());
  ASSERT_TRUE(StartDeepSearch(game));
  SleepSeconds(0.3);
  ASSERT_EQ(game.AnswerByte(1), '1') << "the search has ended by itself";
  const double start = MonotonicSeconds();
  ASSERT_TRUE(game.Hold());
  EXPECT_LT(MonotonicSeconds() - start, 1.0);  // the goal is 50 ms: see --bench-idle
  EngineBoard referee;
  referee.LoadPosition(PositionFromRanks(kMiddlegame));
  const auto [x, y, zx, zy] = protocol::DecodeMoveNumber(game.AnswerMove());
  EXPECT_TRUE(referee.MoveAllowed(x, y, zx, zy)) << game.AnswerMove();
  ASSERT_TRUE(game.Command("O\r\n"));
  EXPECT_EQ(game.AnswerLine(), "searchdepth=1.875");
}

INSTANTIATE_TEST_SUITE_P(All, EnginePrograms, ::testing::ValuesIn(kEngines));

// However the game dies (SIGKILL here), its engine programs are told and
// end within a second, marking "O": Ostrel in the middle of a deep search,
// and the bridge with its external engine.
TEST(EngineProgram, EndsWhenTheGameIsKilled) {
  for (const std::string engine : {"ostrel", "stockfish"}) {
    GameSide game(1);
    game.WriteHeartbeat(static_cast<float>(SecondsSinceMidnight()));
    const auto started = testing::StartThroughStarter(
        testing::EngineProgram(engine), {"1", "searchdepth=1.875 movetime=1"}, game.Folder() + "/engines");
    ASSERT_GT(started.program, 0);
    ASSERT_TRUE(game.WaitForStart());
    ASSERT_TRUE(StartDeepSearch(game));
    SleepSeconds(0.3);
    const std::vector<int> children = testing::ChildrenOf(started.program);
    EXPECT_EQ(children.size(), engine == "stockfish" ? 1u : 0u);
    kill(started.starter, SIGKILL);
    waitpid(started.starter, nullptr, 0);
    EXPECT_TRUE(testing::ProcessEnds(started.program, 1)) << engine;
    EXPECT_EQ(game.CommandByte(1), 'O') << engine;
    for (int child : children) EXPECT_TRUE(testing::ProcessEnds(child, 1)) << engine;
  }
}

TEST(EngineProgram, BlackUsesItsOwnFilesAndRecord) {
  GameSide game(-1);
  // The argument text may come split at its blanks.
  ASSERT_TRUE(game.Start("ostrel", {"-1", "searchdepth=.375"}));
  ASSERT_TRUE(game.WaitForStart());
  // The command-line options are in force.
  ASSERT_TRUE(game.Command("O\r\n"));
  EXPECT_FALSE(game.ReadWholeFile("menu_AdvancedBlackEngineOptions.txw").empty());
  EXPECT_TRUE(game.ReadWholeFile("eng_in_1.dat").empty());
  EXPECT_EQ(game.AnswerLine(), "searchdepth=.375");
  EXPECT_EQ(game.SignalRecord(protocol::HoldRecord(-1)), 0.0f);
  EXPECT_EQ(protocol::HoldRecord(-1), 3);

  // Black to move in the start position.
  ASSERT_TRUE(game.Command(protocol::MoveCommandText(-1, StartPosition())));
  const auto [x, y, zx, zy] = protocol::DecodeMoveNumber(game.AnswerMove());
  EXPECT_GE(y, 6);
  EXPECT_GE(zy, 4);
  EXPECT_FALSE(std::ifstream(game.Folder() + "/engines/test-1.txt").fail());
}

// However the game goes, the program ends itself once the heartbeat is more
// than 30 seconds old or more than 10 seconds ahead, and marks "O".
TEST(EngineProgram, EndsItselfOnAStaleHeartbeat) {
  for (double offset : {-100.0, +60.0}) {
    GameSide game(1);
    ASSERT_TRUE(game.Start("kelvar", {"1"}));
    ASSERT_TRUE(game.WaitForStart());
    game.Hold();  // running and polling
    game.WriteHeartbeat(static_cast<float>(SecondsSinceMidnight() + offset));
    EXPECT_TRUE(GameSide::WaitUntil([&] { return game.CommandByte(1) == 'O'; }, 2)) << offset;
    EXPECT_TRUE(game.Program().WaitFor(2)) << offset;
  }
}

// With ZORVANE_SEED in its environment, a program answers the same position
// and options with the same move, run after run.
TEST(EngineProgram, SeedFromTheEnvironmentGivesTheSameMove) {
  const protocol::Position position = PositionFromRanks(
      "rnb.kbnr pppppppp ........ ........ ........ ........ PPPPPPPP RNBQKBNR", true);
  for (const char* engine : kEngines) {
    std::set<int> moves;
    for (int run = 0; run < 3; ++run) {
      setenv("ZORVANE_SEED", "4242", 1);
      GameSide game(1);
      ASSERT_TRUE(game.Start(engine, {"1", "searchdepth=.375"}));
      unsetenv("ZORVANE_SEED");
      ASSERT_TRUE(game.WaitForStart());
      ASSERT_TRUE(game.Command(protocol::MoveCommandText(1, position)));
      moves.insert(game.AnswerMove());
      game.Hold();
      game.WriteCommand("X");
      game.Release();
      EXPECT_TRUE(game.Program().WaitFor(5));
    }
    EXPECT_EQ(moves.size(), 1u) << engine;
  }
}

TEST(EngineProgram, RefusesASideOtherThanOneOrMinusOne) {
  GameSide game(1);
  ASSERT_TRUE(game.Start("standard", {"2", "searchdepth=.125"}));
  ASSERT_TRUE(game.Program().WaitFor(5));
  EXPECT_EQ(game.Program().ExitStatus(), 2);
  EXPECT_TRUE(game.ReadWholeFile("eng_in_2.dat").empty());
}

}  // namespace
}  // namespace zv::engines
