// The engine host in this process, driven through its files with a clock of
// the test's own: the heartbeat across midnight and commands with missing or
// cut-short data.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "chess/protocol.h"
#include "engines/board/board_text.h"
#include "engines/host/engine_host.h"
#include "engines/standard/standard_search.h"
#include "platform/clock.h"
#include "platform/record_file.h"
#include "text/line_io.h"

namespace zv::engines {
namespace {

class EngineHostTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "zorvane-host-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    std::filesystem::create_directory(folder_ + "/engines");
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_ + "/engines");
    SetClockForTesting([this] { return now_; });
    command_.Open("..\\eng_in_1.dat");
    answer_.Open("..\\eng_out_1.dat");
    signal_.Open("..\\eng_io.dat", 4);
    host_.WaitInIdle = false;
    ASSERT_TRUE(host_.StartEngine("1"));
  }
  void TearDown() override {
    SetClockForTesting(nullptr);
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }
  // Hold, write the bytes from byte 2 (the file cut after them), release.
  // A mark, when given, goes into answer byte 2 once the hold is seen.
  bool Issue(const std::string& bytes, char mark = 0) {
    signal_.PutSingle(protocol::HoldRecord(1), 1);
    host_.IdlePass();
    if (mark) answer_.PutCharAt(2, mark);
    std::filesystem::resize_file("../eng_in_1.dat", 1);
    command_.Seek(2);
    WriteText(command_, bytes);
    signal_.PutSingle(protocol::HoldRecord(1), 0);
    return host_.IdlePass();
  }

  double now_ = 50000;
  std::string folder_;
  std::filesystem::path previous_;
  StandardSearch search_;
  EngineHost host_{search_};
  RecordFile command_, answer_, signal_;
};

// A game running at midnight keeps its engine; one that stopped writing
// its heartbeat before midnight loses it after.
TEST_F(EngineHostTest, HeartbeatAcrossMidnight) {
  now_ = 86395;
  signal_.PutSingle(protocol::kHeartbeatRecord, 86395);
  EXPECT_TRUE(host_.IdlePass());
  now_ = 5;  // the clock has wrapped
  EXPECT_TRUE(host_.IdlePass());
  signal_.PutSingle(protocol::kHeartbeatRecord, 5);
  now_ = 30;
  EXPECT_TRUE(host_.IdlePass());
  now_ = 40;  // 35 seconds without a heartbeat
  EXPECT_FALSE(host_.IdlePass());
  EXPECT_EQ(command_.GetCharAt(1), 'O');
}

TEST_F(EngineHostTest, CommandsWithMissingDataAreAnswered) {
  // "O" with nothing after it: the options stay, the answer names them.
  search_.ApplyOptions("searchdepth=.625");
  ASSERT_TRUE(Issue("O"));
  EXPECT_EQ(answer_.GetCharAt(1), '2');
  answer_.Seek(2);
  EXPECT_EQ(ReadLine(answer_), "searchdepth=.625");

  // A position cut short: no move.
  const std::string full = protocol::MoveCommandText(1, StartPosition());
  ASSERT_TRUE(Issue(full.substr(0, 40)));
  EXPECT_EQ(answer_.GetCharAt(1), '2');
  EXPECT_EQ(protocol::MoveFromAnswerBytes(answer_.GetByteAt(2), answer_.GetByteAt(3)), 0);

  // No command letter at all, or one the host does not know: status "2"
  // and nothing else.
  for (const std::string bytes : {"", "Q", "N"}) {
    ASSERT_TRUE(Issue(bytes, '#'));
    EXPECT_EQ(answer_.GetCharAt(1), '2');
    EXPECT_EQ(answer_.GetCharAt(2), '#');
  }

  // The full position gets a move; a second release without a hold does
  // not search again.
  ASSERT_TRUE(Issue(full));
  EXPECT_NE(protocol::MoveFromAnswerBytes(answer_.GetByteAt(2), answer_.GetByteAt(3)), 0);
  answer_.PutCharAt(1, '0');
  signal_.PutSingle(protocol::HoldRecord(1), 0);
  EXPECT_TRUE(host_.IdlePass());
  EXPECT_EQ(answer_.GetCharAt(1), '0');

  EXPECT_FALSE(Issue("X"));
  EXPECT_EQ(command_.GetCharAt(1), 'O');
}

// A held engine writes its status "0" and nothing else: the answer of the
// last command stays where the game reads it.
TEST_F(EngineHostTest, AHeldEngineLeavesItsAnswerAlone) {
  ASSERT_TRUE(Issue(protocol::MoveCommandText(1, StartPosition())));
  const uint8_t low = answer_.GetByteAt(2), high = answer_.GetByteAt(3);
  ASSERT_NE(protocol::MoveFromAnswerBytes(low, high), 0);
  signal_.PutSingle(protocol::HoldRecord(1), 1);
  for (int pass = 0; pass < 5; ++pass) ASSERT_TRUE(host_.IdlePass());
  EXPECT_EQ(answer_.GetCharAt(1), '0');
  EXPECT_EQ(answer_.GetByteAt(2), low);
  EXPECT_EQ(answer_.GetByteAt(3), high);
}

}  // namespace
}  // namespace zv::engines
