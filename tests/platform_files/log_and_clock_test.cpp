// The log writer and the clock.
#include <regex>

#include "platform/clock.h"
#include "platform/log_file.h"
#include "tests/platform_files/temp_folder.h"

namespace zv {
namespace {

using LogFiles = TempFolderTest;

TEST_F(LogFiles, LinesCarryTimeStampsAndEachRunStartsAfterAnEmptyLine) {
  {
    LogFile log;
    ASSERT_TRUE(log.Open("test.txt"));
    log.Write("Start");
    log.Write("Engine.OpenEngine 1");
  }
  const std::string line = R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d: )";
  EXPECT_TRUE(std::regex_match(Contents("test.txt"),
                               std::regex(line + "Start\r\n" + line + "Engine.OpenEngine 1\r\n")))
      << Contents("test.txt");
  {
    LogFile log;
    ASSERT_TRUE(log.Open("test.txt"));
    log.Write("Start");
  }
  EXPECT_TRUE(std::regex_match(Contents("test.txt"),
                               std::regex(line + "Start\r\n" + line + "Engine.OpenEngine 1\r\n\r\n" +
                                          line + "Start\r\n")))
      << Contents("test.txt");
}

TEST_F(LogFiles, LogThatCannotBeOpenedSwallowsLines) {
  LogFile log;
  EXPECT_FALSE(log.Open("no_such_folder/test.txt"));
  EXPECT_NE(log.Error().find("no_such_folder/test.txt"), std::string::npos);
  log.Write("lost quietly");
}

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
