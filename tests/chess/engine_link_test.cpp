// The engine link against a stand-in engine: the test writes the engine's
// side of the shared files itself.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/chess/link_fixture.h"

namespace zv {
namespace {

using Lines = std::vector<std::string>;

class StandInLink : public test::LinkTest {
protected:
  // A command file marked "X": the link takes the engine for running and
  // starts no program.
  void OpenOnRunningEngine(int side) {
    Create(side == 1 ? "eng_in_1.dat" : "eng_in_-1.dat", "XN");
    link_.OpenEngine(int16_t(side), 0);
    ASSERT_EQ(NewLogLines(), (Lines{"Engine.OpenEngine " + std::to_string(side), "  [OpenEngine] !Fehler: Already opened."}));
  }
};

TEST_F(StandInLink, ReadsProgressAndTheFoundMoveFromTheAnswerFile) {
  OpenOnRunningEngine(1);
  EXPECT_FLOAT_EQ(link_.SearchProgress(), 0.001f);  // empty answer file
  Create("eng_out_1.dat", "1.5\r\n");
  EXPECT_FLOAT_EQ(link_.SearchProgress(), 0.5f);
  EXPECT_FLOAT_EQ(link_.SearchProgress(), 0.5f);
  Create("eng_out_1.dat", "1x\r\n");
  EXPECT_FLOAT_EQ(link_.SearchProgress(), 0.001f);
  // A line is logged each time the progress text changes, not every frame.
  EXPECT_EQ(NewLogLines(), (Lines{"Engine.SearchProgress=0", "Engine.SearchProgress=.5", "Engine.SearchProgress=0"}));

  Create("eng_out_1.dat", std::string("2") + char(99) + char(8));
  EXPECT_EQ(link_.FoundMove(), 2147);
  EXPECT_EQ(NewLogLines(), (Lines{"Engine.FoundMove 1", "  -> 2147"}));
  link_.MoveTaken();
  EXPECT_EQ(Contents("eng_out_1.dat")[0], '0');
}

TEST_F(StandInLink, MoveSearchCompletedReadsNothingBeforeASearch) {
  OpenOnRunningEngine(-1);
  Create("eng_out_-1.dat", "2");
  EXPECT_FALSE(link_.MoveSearchCompleted());
  EXPECT_TRUE(NewLogLines().empty());
}

// A program that never confirms a hold is given up after eleven tries, and
// (no program to start again here) the link fails.
TEST_F(StandInLink, HandshakesGiveUpAfterElevenTries) {
  OpenOnRunningEngine(1);
  link_.SetWaitSecondsForTesting(0.001);
  Create("eng_out_1.dat", "1");  // never confirms the hold
  link_.AbordMoveSearch();
  EXPECT_EQ(NewLogLines(), (Lines{"Engine.AbordMoveSearch 1"}));  // nothing waited for
  link_.Settle(5);
  Lines expected;
  for (int i = 0; i < 11; ++i) expected.push_back("  [AbordMoveSearch] !Fehler");
  expected.push_back("  [AbordMoveSearch] !!Canceled");
  expected.push_back("Engine.ProgramEnded 1: it did not confirm a hold");
  Lines lines = NewLogLines();
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + expected.size()), expected);
  // The hold signal was written into White's record 2 of the signal file.
  EXPECT_EQ(Contents("eng_io.dat"), std::string("\0\0\0\0\0\0\x80\x3f", 8));
  EXPECT_FALSE(link_.Searching());
  EXPECT_TRUE(link_.Failed());
}

TEST_F(StandInLink, CloseOnAClosedSideLeavesTheSignalFileAlone) {
  Create("eng_in_-1.dat", "ON");
  link_.OpenEngine(-1, 0);  // no "engines.txt": the start fails
  EXPECT_EQ(NewLogLines()[0], "Engine.OpenEngine -1");
  link_.CloseEngine();
  EXPECT_EQ(NewLogLines(), (Lines{"Engine.CloseEngine -1", "  [CloseEngine] OK: Already closed."}));
  EXPECT_EQ(Contents("eng_io.dat"), "");
}

// A program that cannot be started is tried once more, then the link fails
// with the reason.
TEST_F(StandInLink, StartFailsWithoutTheProgramOrItsLine) {
  Create("engines.txt", "standard\r\n");
  EXPECT_FALSE(link_.OpenEngine(1, 3));
  EXPECT_EQ(link_.EngineIndex, 3);
  const std::string noLine = "  [OpenEngine] !Fehler: engines.txt has no engine program on line 4";
  EXPECT_EQ(NewLogLines(), (Lines{"Engine.OpenEngine 1", noLine, "  [OpenEngine] starting it once more", noLine}));
  EXPECT_TRUE(link_.Failed());
  EXPECT_EQ(link_.FailureReason(), "engines.txt has no engine program on line 4");
  EXPECT_FALSE(link_.OpenEngine(1, 0));  // engines/standard does not exist here
  const Lines lines = NewLogLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_NE(lines[1].find("engines/standard"), std::string::npos) << lines[1];
  EXPECT_NE(link_.FailureReason().find("engines/standard"), std::string::npos);
}

// A program that cannot be started is given up after the second try, with
// the reason the player is shown: the program's path and what is wrong.
TEST_F(StandInLink, AProgramThatCannotStartIsNamedWithTheReason) {
  struct Case {
    const char* what;
    std::string bytes;  // "" for no file at all; "/" for a folder
    std::filesystem::perms mode;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"missing", "", std::filesystem::perms::none, "No such file or directory"},
      {"not executable", "#!/bin/sh\n", std::filesystem::perms::owner_read, "Permission denied"},
      {"not a program", std::string("\x7f" "ELF\x01\x02 no program", 16), std::filesystem::perms::owner_all,
       "Exec format error"},
      {"a folder", "/", std::filesystem::perms::owner_all, "not a program file"},
  };
  std::filesystem::create_directory("engines");
  Create("engines.txt", "engine\r\n");
  for (const Case& c : cases) {
    std::filesystem::remove_all("engines/engine");
    if (c.bytes == "/") {
      std::filesystem::create_directory("engines/engine");
    } else if (!c.bytes.empty()) {
      Create("engines/engine", c.bytes);
      std::filesystem::permissions("engines/engine", c.mode);
    }
    EXPECT_FALSE(link_.OpenEngine(1, 0)) << c.what;
    EXPECT_TRUE(link_.Failed()) << c.what;
    const std::string reason = link_.FailureReason();
    EXPECT_NE(reason.find("engines/engine"), std::string::npos) << c.what << ": " << reason;
    EXPECT_NE(reason.find(c.reason), std::string::npos) << c.what << ": " << reason;
    link_.CloseEngine();
  }
}

TEST_F(StandInLink, OptionsLetReplacesTheEntryAndGetReadsIt) {
  link_.OptionString = "searchdepth=.125";
  link_.Options("SearchDepth", 0.375f);
  EXPECT_EQ(link_.OptionString, "searchdepth=.375");
  EXPECT_FLOAT_EQ(link_.Options("searchdepth"), 0.375f);
  EXPECT_EQ(NewLogLines(), (Lines{"Engine.Options [Property Let] 1 [SearchDepth=.375]", "  String: searchdepth=.375",
                                  "  [Options: Property Let] OK"}));

  const struct {
    const char* before;
    const char* name;
    float value;
    const char* after;
  } cases[] = {
      {"", "searchdepth", 0.125f, "searchdepth=.125"},
      {"a=1  searchdepth = .5 b=2", "searchdepth", 0.2f, "a=1 b=2 searchdepth=.2"},  // moved to the end
      {"A=1", "b", -1, "a=1 b=-1"},
  };
  for (const auto& c : cases) {
    link_.OptionString = c.before;
    link_.Options(c.name, c.value);
    EXPECT_EQ(link_.OptionString, c.after) << c.before;
  }
  // A name that is not there has no value (not the next entry's).
  link_.OptionString = "searchdepth=.625";
  EXPECT_EQ(link_.Options("speed"), 0.0f);
  EXPECT_FLOAT_EQ(link_.Options("SEARCHDEPTH"), 0.625f);
}

}  // namespace
}  // namespace zv
