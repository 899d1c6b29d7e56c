// The engine link against the real engine programs, started in a
// temporary game folder: nothing it does waits, so the test takes it on with
// Advance (Settle) as the game's main loop would.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "chess/protocol.h"
#include "chess/referee.h"
#include "platform/clock.h"
#include "platform/record_file.h"
#include "tests/chess/link_fixture.h"

namespace zv {
namespace {

using Lines = std::vector<std::string>;

bool Contains(const Lines& lines, const std::string& text) {
  return std::find(lines.begin(), lines.end(), text) != lines.end();
}

bool AnyContains(const Lines& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// The programs this test process started that still run.
std::vector<int> Children() {
  std::ifstream in("/proc/self/task/" + std::to_string(getpid()) + "/children");
  std::vector<int> children;
  for (int child; in >> child;) children.push_back(child);
  return children;
}

// engines.txt: 0 kelvar, 1 standard, 2 ostrel, 3 a program that takes a
// second to start (a wrapper around Ostrel), 4 the bridge to a UCI engine
// that is not installed.
constexpr int kKelvar = 0, kStandard = 1, kOstrel = 2, kSlow = 3, kBridge = 4;

class ProgramLink : public test::LinkTest {
protected:
  void SetUp() override {
    test::LinkTest::SetUp();
    std::filesystem::create_directory("engines");
    for (const char* name : {"standard", "ostrel", "kelvar", "stockfish"}) {
      const auto program = std::filesystem::path(ZV_ENGINE_PROGRAMS) / name;
      ASSERT_TRUE(std::filesystem::exists(program)) << program;
      std::filesystem::copy_file(program, std::filesystem::path("engines") / name);
    }
    Create("engines/slow", "#!/bin/sh\nsleep 1\nexec ./ostrel \"$@\"\n");
    std::filesystem::permissions("engines/slow", std::filesystem::perms::owner_all);
    Create("engines/stockfish.uci", "name=Stockfish\ncommand=zorvane-no-such-engine\n");
    Create("engines.txt", "kelvar\r\nstandard\r\nostrel\r\nslow\r\nstockfish\r\n");
    Beat();
  }
  void TearDown() override {
    link_.CloseEngine();
    link_.Settle(10);
    EXPECT_TRUE(Children().empty());
    test::LinkTest::TearDown();
  }
  // The game's heartbeat, as its main loop writes it.
  void Beat() {
    RecordFile signal;
    ASSERT_TRUE(signal.Open("eng_io.dat", 4));
    signal.PutSingle(protocol::kHeartbeatRecord, static_cast<float>(SecondsSinceMidnight()));
  }
  char Presence(int side) { return Contents(side == 1 ? "eng_in_1.dat" : "eng_in_-1.dat")[0]; }
  char Status(int side) { return Contents(side == 1 ? "eng_out_1.dat" : "eng_out_-1.dat")[0]; }

  // Opens the link and takes it on until the program runs and has told its
  // options; the log lines of it all.
  Lines Open(int side, int index) {
    EXPECT_TRUE(link_.OpenEngine(int16_t(side), int16_t(index)));
    link_.Settle(10);
    EXPECT_EQ(Presence(side), 'X');
    return NewLogLines();
  }
  template <class Ready>
  bool AdvanceUntil(Ready&& ready, double seconds) {
    const double until = MonotonicSeconds() + seconds;
    while (MonotonicSeconds() < until) {
      link_.Advance();
      if (ready()) return true;
      SleepSeconds(0.002);
    }
    return false;
  }
  void SearchStartPosition() {
    Referee referee;
    referee.ResetField();
    SquareTable squares;
    CastleTable roch;
    int16_t enPassant = 0;
    referee.SendField(squares, roch, enPassant);
    link_.GetField(squares, roch, enPassant);
    link_.StartMoveSearch();
  }
};

TEST_F(ProgramLink, OpenTwiceAndCloseTwice) {
  const Lines opened = Open(1, kStandard);
  ASSERT_GE(opened.size(), 2u);
  EXPECT_EQ(opened[0], "Engine.OpenEngine 1");
  // "!Fehler" only when the program took longer than the link's first look.
  EXPECT_TRUE(Contains(opened, "  [OpenEngine] OK") || Contains(opened, "  [OpenEngine] !Fehler"));
  EXPECT_TRUE(Contains(opened, "  [LoadOptions] OK"));  // its options, asked at once
  EXPECT_EQ(link_.OptionString, "searchdepth=.125");
  EXPECT_TRUE(link_.OpenEngine(1, kStandard));
  EXPECT_EQ(NewLogLines(), (Lines{"Engine.OpenEngine 1", "  [OpenEngine] !Fehler: Already opened."}));

  link_.CloseEngine();
  EXPECT_EQ(NewLogLines(), (Lines{"Engine.CloseEngine 1", "Engine.AbordMoveSearch 1"}));  // nothing waited for
  link_.Settle(10);
  Lines lines = NewLogLines();
  EXPECT_TRUE(Contains(lines, "  [AbordMoveSearch] OK")) << ::testing::PrintToString(lines);
  EXPECT_TRUE(lines.back() == "  [CloseEngine] OK" || lines.back() == "  [CloseEngine] !Fehler") << lines.back();
  EXPECT_EQ(Presence(1), 'O');  // the program has ended
  EXPECT_TRUE(Children().empty());
  link_.CloseEngine();
  EXPECT_EQ(NewLogLines(), (Lines{"Engine.CloseEngine 1", "  [CloseEngine] OK: Already closed."}));
}

TEST_F(ProgramLink, OptionsGoToTheEngineAndComeBack) {
  Open(-1, kOstrel);
  link_.Options("searchdepth", 0.375f);
  link_.WriteOptions();
  link_.Settle(10);
  EXPECT_EQ(link_.OptionString, "searchdepth=.375");
  link_.OptionString = "searchdepth=.875";  // what the engine does not have
  link_.LoadOptions();
  EXPECT_EQ(link_.OptionString, "searchdepth=.875");  // kept until the answer
  link_.Settle(10);
  EXPECT_EQ(link_.OptionString, "searchdepth=.375");
  const Lines lines = NewLogLines();
  EXPECT_TRUE(Contains(lines, "  [WriteOptions] OK"));
  EXPECT_TRUE(Contains(lines, "  [LoadOptions] OK"));
  EXPECT_FALSE(Contains(lines, "  [WriteOptions] !!Canceled"));
}

TEST_F(ProgramLink, SearchFindsAMoveTheRefereeAllows) {
  link_.OptionString = "searchdepth=.125";  // one half-move: quick
  Open(1, kStandard);
  SearchStartPosition();
  EXPECT_TRUE(link_.Searching());
  ASSERT_TRUE(AdvanceUntil([&] { return link_.MoveSearchCompleted(); }, 20));
  const float progress = link_.SearchProgress();
  EXPECT_GE(progress, 0.001f);
  EXPECT_LE(progress, 1.0f);
  const int m = link_.FoundMove();
  link_.MoveTaken();
  link_.AbordMoveSearch();
  EXPECT_FALSE(link_.Searching());
  link_.Settle(10);

  Referee referee;
  referee.ResetField();
  const auto move = protocol::DecodeMoveNumber(m);
  EXPECT_TRUE(referee.Erlaubt(int16_t(move.x), int16_t(move.y), int16_t(move.zx), int16_t(move.zy))) << m;
  const Lines lines = NewLogLines();
  EXPECT_TRUE(Contains(lines, "Engine.MoveSearchCompleted 1: True [2]"));
  EXPECT_TRUE(Contains(lines, "  -> " + std::to_string(m)));
}

// However opens and closes follow each other, also on a program that takes
// a second to start, every program ends: none is left, none is started twice
// on the same files.
TEST_F(ProgramLink, OpensAndClosesInEveryOrder) {
  const std::vector<std::vector<int>> orders = {
      {kSlow, -1},                      // closed while it starts
      {kSlow, kSlow, -1, -1},           // opened twice, closed twice
      {kKelvar, -1, kOstrel, -1, kSlow},  // one after another, without waiting
      {-1},                             // a close of a closed link
      {kOstrel, -1, kSlow, -1, kKelvar},
  };
  for (const auto& order : orders) {
    for (int step : order) {
      if (step < 0)
        link_.CloseEngine();
      else
        link_.OpenEngine(1, int16_t(step));
      link_.Advance();
    }
    link_.Settle(10);
    const bool open = order.back() >= 0;
    EXPECT_EQ(Presence(1) == 'X', open);
    EXPECT_EQ(Children().size(), open ? 1u : 0u);
    link_.CloseEngine();
    link_.Settle(10);
    EXPECT_TRUE(Children().empty());
    EXPECT_FALSE(link_.Failed());
  }
  EXPECT_FALSE(AnyContains(NewLogLines(), "ProgramEnded"));
}

// A program killed while it searches is started once more and given the
// search again; killed a second time, the link gives up and says why.
TEST_F(ProgramLink, ADeadProgramIsStartedOnceMoreThenGivenUp) {
  link_.OptionString = "searchdepth=1.875";  // a search of minutes
  Open(1, kOstrel);
  for (int round = 0; round < 2; ++round) {
    SearchStartPosition();
    ASSERT_TRUE(AdvanceUntil([&] { return Status(1) == '1'; }, 10)) << round;
    const std::vector<int> children = Children();
    ASSERT_EQ(children.size(), 1u);
    kill(children[0], SIGKILL);
    if (round == 0) {
      // Noticed, started again, and searching again.
      ASSERT_TRUE(AdvanceUntil([&] { return Children().size() == 1 && Children()[0] != children[0]; }, 2));
      ASSERT_TRUE(AdvanceUntil([&] { return Presence(1) == 'X' && Status(1) == '1'; }, 10));
      EXPECT_TRUE(link_.Searching());
      const Lines lines = NewLogLines();
      EXPECT_TRUE(Contains(lines, "Engine.ProgramEnded 1: it was killed by signal 9"));
      EXPECT_TRUE(Contains(lines, "  [OpenEngine] starting it once more"));
      link_.AbordMoveSearch();
      link_.Settle(10);
    }
  }
  ASSERT_TRUE(AdvanceUntil([&] { return link_.Failed(); }, 2));
  EXPECT_EQ(link_.FailureReason(), "it was killed by signal 9");
  EXPECT_FALSE(link_.Searching());
  EXPECT_TRUE(Children().empty());
}

// An engine with a rules option (the bridge, here to a fake UCI engine that
// takes the first move offered) is told the rules in force before it
// searches: queen-side castling with b1 attacked is offered to the UCI
// engine under the standard rules only.
TEST_F(ProgramLink, TheRulesInForceGoToAnEngineThatKnowsThem) {
  Create("engines/stockfish.uci", std::string("name=Fake\ncommand=") + ZV_FAKE_UCI_ENGINE + " plain\n");
  // 1r2k3/6P1/8/8/8/8/8/R3K3 w Q
  SquareTable squares{};
  squares[0][0] = kRook;
  squares[4][0] = kKing;
  squares[6][6] = kPawn;
  squares[1][7] = -kRook;
  squares[4][7] = -kKing;
  CastleTable roch{};
  roch[0][0] = -1;
  link_.OptionString = "movetime=0";
  Open(1, kBridge);
  for (const RuleSet rules : {RuleSet::Standard, RuleSet::Own, RuleSet::Own}) {
    const bool standard = rules == RuleSet::Standard;
    std::filesystem::remove("engines/fake_uci_input.txt");
    link_.GetField(squares, roch, kNoEnPassant, rules);
    link_.StartMoveSearch();
    ASSERT_TRUE(AdvanceUntil([&] { return link_.MoveSearchCompleted(); }, 20));
    link_.MoveTaken();
    link_.AbordMoveSearch();
    link_.Settle(10);
    EXPECT_NE(link_.OptionString.find(standard ? "rules=1" : "rules=0"), std::string::npos) << link_.OptionString;
    const std::string input = Contents("engines/fake_uci_input.txt");
    const size_t go = input.find("go movetime 100 searchmoves ");
    ASSERT_NE(go, std::string::npos) << input;
    EXPECT_EQ(input.find(" e1c1", go) != std::string::npos, standard) << input;
  }
  // The options went out when the rules changed, not before every search.
  const Lines lines = NewLogLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Engine.WriteOptions 1"), 2);
}

// The bridge whose UCI engine is not installed ends at once; the reason the
// link gives is the one the bridge wrote, naming the missing program.
TEST_F(ProgramLink, AFailedStartIsExplainedByTheProgramsOwnLog) {
  link_.OpenEngine(-1, kBridge);
  ASSERT_TRUE(AdvanceUntil([&] { return link_.Failed(); }, 10));
  EXPECT_NE(link_.FailureReason().find("zorvane-no-such-engine\" is not installed"), std::string::npos)
      << link_.FailureReason();
  EXPECT_TRUE(AnyContains(NewLogLines(), "  [OpenEngine] starting it once more"));
}

}  // namespace
}  // namespace zv
