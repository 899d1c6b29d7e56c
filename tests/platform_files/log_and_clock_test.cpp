// The log writer and the clock.
#include <filesystem>
#include <regex>

#include "platform/clock.h"
#include "platform/log_file.h"
#include "tests/platform_files/temp_folder.h"

namespace zv {
namespace {

using LogFiles = TempFolderTest;

TEST_F(LogFiles, LinesCarryTimeStampsAndEachRunStartsAfterAnEmptyLine) {
  {
    // The block ends the log's life before Contents reads the file, so both lines are in it.
    LogFile log;
    ASSERT_TRUE(log.Open("test.txt"));
    log.Write("Start");
    log.Write("Engine.OpenEngine 1");
  }
  // Each line starts with two digits, a dot, two digits, a dot, four digits, the time and ": ",
  // and ends with "\r\n".
  const std::string line = R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d: )";
  EXPECT_TRUE(std::regex_match(Contents("test.txt"),
                               std::regex(line + "Start\r\n" + line + "Engine.OpenEngine 1\r\n")))
      << Contents("test.txt");
  {
    LogFile log;
    ASSERT_TRUE(log.Open("test.txt"));
    log.Write("Start");
  }
  // Reopening a log that already has lines writes an empty line before the new run's first line.
  EXPECT_TRUE(std::regex_match(Contents("test.txt"),
                               std::regex(line + "Start\r\n" + line + "Engine.OpenEngine 1\r\n\r\n" +
                                          line + "Start\r\n")))
      << Contents("test.txt");
}

// A log over 1 MB is put aside when it is opened (replacing the log put
// aside before) and a new one begun; a smaller one is appended to.
TEST_F(LogFiles, ALargeLogIsPutAsideAtStart) {
  // One byte over kMostBytes is enough to put the log aside. test.old.txt already exists, so the
  // check below shows it is replaced.
  const std::string big(LogFile::kMostBytes + 1, 'x');
  Create("test.old.txt", "older\r\n");
  Create("test.txt", big);
  {
    LogFile log;
    ASSERT_TRUE(log.Open("test.txt"));
    log.Write("Start");
  }
  // The whole oversized log becomes test.old.txt and "older" is gone. The new test.txt holds only
  // this run's line, with no empty line before it.
  EXPECT_EQ(Contents("test.old.txt"), big);
  EXPECT_TRUE(std::regex_match(Contents("test.txt"), std::regex(R"(\d\d\.[^\r]*: Start\r\n)")))
      << Contents("test.txt").substr(0, 100);
  // Exactly kMostBytes is not over the limit, so this log is appended to and no .old file is made.
  const std::string full(LogFile::kMostBytes, 'y');  // just 1 MB: kept
  Create("test1.txt", full);
  {
    LogFile log;
    ASSERT_TRUE(log.Open("test1.txt"));
    log.Write("Start");
  }
  EXPECT_EQ(Contents("test1.txt").substr(0, full.size()), full);
  EXPECT_FALSE(std::filesystem::exists("test1.old.txt"));

  // ".old" goes before the extension of the last path part. Both "/" and "\\" end a folder, so the
  // dot in "x.y" is no extension, and a name without an extension just gets ".old" at its end.
  EXPECT_EQ(OldLogName("test.txt"), "test.old.txt");
  EXPECT_EQ(OldLogName("test-1.txt"), "test-1.old.txt");
  EXPECT_EQ(OldLogName("engines/run"), "engines/run.old");
  EXPECT_EQ(OldLogName("..\\x.y\\test"), "..\\x.y\\test.old");
}

// A failed Open returns false and Error names the path. Write on the unopened log is still allowed
// and puts nothing anywhere.
TEST_F(LogFiles, LogThatCannotBeOpenedSwallowsLines) {
  LogFile log;
  EXPECT_FALSE(log.Open("no_such_folder/test.txt"));
  EXPECT_NE(log.Error().find("no_such_folder/test.txt"), std::string::npos);
  log.Write("lost quietly");
}

// The real clock stays within 0 up to, but not including, 86400. A function given to
// SetClockForTesting has its result returned as is, and nullptr brings the real clock back.
TEST(Clock, CountsSecondsOfTheDayAndCanBeReplaced) {
  const double now = SecondsSinceMidnight();
  EXPECT_GE(now, 0);
  EXPECT_LT(now, 86400);
  EXPECT_TRUE(std::regex_match(LogTimeStamp(), std::regex(R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d)")));
  SetClockForTesting([] { return 86399.5; });
  EXPECT_EQ(SecondsSinceMidnight(), 86399.5);
  SetClockForTesting(nullptr);
  EXPECT_LT(SecondsSinceMidnight(), 86400);
}

}  // namespace
}  // namespace zv
