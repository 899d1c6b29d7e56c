// The engine link against the real engine programs, started in a
// temporary game folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "chess/protocol.h"
#include "platform/clock.h"
#include "platform/record_file.h"
#include "chess/referee.h"
#include "tests/chess/link_fixture.h"

namespace zv {
namespace {

using Lines = std::vector<std::string>;

bool Contains(const Lines& lines, const std::string& text) {
  return std::find(lines.begin(), lines.end(), text) != lines.end();
}

class ProgramLink : public test::LinkTest {
protected:
  void SetUp() override {
    test::LinkTest::SetUp();
    std::filesystem::create_directory("engines");
    for (const char* name : {"standard", "ostrel", "kelvar"}) {
      const auto program = std::filesystem::path(ZV_ENGINE_PROGRAMS) / name;
      ASSERT_TRUE(std::filesystem::exists(program)) << program;
      std::filesystem::copy_file(program, std::filesystem::path("engines") / name);
    }
    Create("engines.txt", "kelvar\r\nstandard\r\nostrel\r\n");
    // The game's heartbeat, as its main loop writes it.
    RecordFile signal;
    ASSERT_TRUE(signal.Open("eng_io.dat", 4));
    signal.PutSingle(protocol::kHeartbeatRecord, static_cast<float>(SecondsSinceMidnight()));
  }
  void TearDown() override {
    link_.CloseEngine();
    test::LinkTest::TearDown();
  }

  // Opens the link and, should a busy machine start the program later than
  // the link waits, waits on until the program has marked its presence.
  Lines Open(int side, int index) {
    EXPECT_TRUE(link_.OpenEngine(int16_t(side), int16_t(index)));
    const Lines lines = NewLogLines();
    RecordFile command;
    command.Open(side == 1 ? "eng_in_1.dat" : "eng_in_-1.dat");
    const double until = SecondsSinceMidnight() + 10;
    while (command.GetCharAt(1) != 'X' && SecondsSinceMidnight() < until) SleepSeconds(0.01);
    EXPECT_EQ(command.GetCharAt(1), 'X');
    return lines;
  }

  bool WaitForCompletion(double seconds) {
    const double until = SecondsSinceMidnight() + seconds;
    while (SecondsSinceMidnight() < until) {
      if (link_.MoveSearchCompleted()) return true;
      SleepSeconds(0.01);
    }
    return false;
  }
};

TEST_F(ProgramLink, OpenTwiceAndCloseTwice) {
  const Lines opened = Open(1, 1);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], "Engine.OpenEngine 1");
  // "!Fehler" only when the program took longer than the link's wait.
  EXPECT_TRUE(opened[1] == "  [OpenEngine] OK" || opened[1] == "  [OpenEngine] !Fehler") << opened[1];
  EXPECT_TRUE(link_.OpenEngine(1, 1));
  EXPECT_EQ(NewLogLines(), (Lines{"Engine.OpenEngine 1", "  [OpenEngine] !Fehler: Already opened."}));

  link_.CloseEngine();
  Lines lines = NewLogLines();
  EXPECT_EQ(lines.front(), "Engine.CloseEngine 1");
  EXPECT_TRUE(Contains(lines, "  [AbordMoveSearch] OK"));
  EXPECT_TRUE(lines.back() == "  [CloseEngine] OK" || lines.back() == "  [CloseEngine] !Fehler") << lines.back();
  EXPECT_EQ(Contents("eng_in_1.dat")[0], 'O');  // the program has ended
  link_.CloseEngine();
  EXPECT_EQ(NewLogLines(), (Lines{"Engine.CloseEngine 1", "  [CloseEngine] OK: Already closed."}));
}

TEST_F(ProgramLink, OptionsGoToTheEngineAndComeBack) {
  Open(-1, 2);
  link_.LoadOptions();
  EXPECT_EQ(link_.OptionString.rfind("searchdepth=", 0), 0u) << link_.OptionString;
  link_.Options("searchdepth", 0.375f);
  link_.WriteOptions();
  EXPECT_EQ(link_.OptionString, "searchdepth=.375");
  EXPECT_FLOAT_EQ(link_.Options("searchdepth"), 0.375f);
  const Lines lines = NewLogLines();
  EXPECT_TRUE(Contains(lines, "  [WriteOptions] OK"));
  EXPECT_TRUE(Contains(lines, "  [LoadOptions] OK"));
  EXPECT_FALSE(Contains(lines, "  [WriteOptions] !!Canceled"));
}

TEST_F(ProgramLink, SearchFindsAMoveTheRefereeAllows) {
  link_.OptionString = "searchdepth=.125";  // one half-move: quick
  Open(1, 1);
  Referee referee;
  referee.ResetField();
  SquareTable squares;
  CastleTable roch;
  int16_t enPassant = 0;
  referee.SendField(squares, roch, enPassant);
  link_.GetField(squares, roch, enPassant);
  link_.StartMoveSearch();
  EXPECT_TRUE(link_.Searching());
  ASSERT_TRUE(WaitForCompletion(20));
  const float progress = link_.SearchProgress();
  EXPECT_GE(progress, 0.001f);
  EXPECT_LE(progress, 1.0f);
  const int m = link_.FoundMove();
  link_.MoveTaken();
  link_.AbordMoveSearch();
  EXPECT_FALSE(link_.Searching());

  const auto move = protocol::DecodeMoveNumber(m);
  EXPECT_TRUE(referee.Erlaubt(int16_t(move.x), int16_t(move.y), int16_t(move.zx), int16_t(move.zy))) << m;
  const Lines lines = NewLogLines();
  EXPECT_TRUE(Contains(lines, "Engine.MoveSearchCompleted 1: True [2]"));
  EXPECT_TRUE(Contains(lines, "  -> " + std::to_string(m)));
}

}  // namespace
}  // namespace zv
