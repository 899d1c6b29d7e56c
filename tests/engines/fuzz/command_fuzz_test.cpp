// Thousands of random command files fed to the engine host through its
// files, in one process built with AddressSanitizer: whatever the bytes (a
// garbage letter, a position cut short, odd piece codes, options without a
// line end, an empty file), the host answers as it should and never reads or
// writes out of bounds. ZORVANE_FUZZ_SEED repeats a run, ZORVANE_FUZZ_RUNS
// sets its length.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <unistd.h>

#include "chess/protocol.h"
#include "engines/board/board_text.h"
#include "engines/host/engine_host.h"
#include "engines/kelvar/kelvar_search.h"
#include "engines/ostrel/ostrel_search.h"
#include "engines/standard/standard_search.h"
#include "platform/clock.h"
#include "platform/record_file.h"
#include "text/line_io.h"

namespace zv::engines {
namespace {

int EnvironmentNumber(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? std::atoi(text) : fallback;
}

class CommandFuzz : public ::testing::Test {
protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "zorvane-fuzz-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    std::filesystem::create_directory(folder_ + "/engines");
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_ + "/engines");
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }
  std::string folder_;
  std::filesystem::path previous_;
};

std::string RandomBytes(std::mt19937& random, int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes += static_cast<char>(random() % 256);
  return bytes;
}

// A command as the game might write it, or something that only resembles it.
std::string RandomCommand(std::mt19937& random) {
  switch (random() % 6) {
    case 0: case 1: {  // a position, mutated or cut short
      protocol::Position position = StartPosition();
      for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
          if (random() % 4 == 0) position.squares[x][y] = static_cast<std::int8_t>(static_cast<int>(random() % 15) - 7);
      std::string text = protocol::MoveCommandText(random() % 2 ? 1 : -1, position);
      for (int i = random() % 3; i > 0; --i) text[1 + random() % (text.size() - 1)] = static_cast<char>(random() % 256);
      if (random() % 4 == 0) text.resize(random() % text.size());
      return text;
    }
    case 2: {  // options, well-formed or not
      const char* pieces[] = {"searchdepth", "=", ".", "625", " ", "SEARCHDEPTH", "-", "1e9", "\r", "\n", ",", "x"};
      std::string text = "O";
      for (int i = random() % 8; i > 0; --i) text += pieces[random() % 12];
      if (random() % 2) text += "\r\n";
      return text;
    }
    case 3:
      return std::string(1, "NXZ0\0"[random() % 5]);
    default:
      return RandomBytes(random, random() % 90);
  }
}

TEST_F(CommandFuzz, EveryCommandFileIsAnsweredSafely) {
  const int seed = EnvironmentNumber("ZORVANE_FUZZ_SEED", 20261212);
  const int runs = EnvironmentNumber("ZORVANE_FUZZ_RUNS", 6000);
  std::mt19937 random(seed);
  RecordFile command, answer, signal;
  ASSERT_TRUE(command.Open("..\\eng_in_1.dat"));
  ASSERT_TRUE(answer.Open("..\\eng_out_1.dat"));
  ASSERT_TRUE(signal.Open("..\\eng_io.dat", 4));

  std::unique_ptr<SearchModule> search;
  std::unique_ptr<EngineHost> host;
  int searches = 0, moves = 0, ends = 0;
  for (int run = 0; run < runs; ++run) {
    if (!host || host->Ended()) {
      host.reset();  // before the search it refers to
      switch (run % 3) {
        case 0: search = std::make_unique<StandardSearch>(); break;
        case 1: search = std::make_unique<OstrelSearch>(); break;
        default: search = std::make_unique<KelvarSearch>(); break;
      }
      host = std::make_unique<EngineHost>(*search);
      host->WaitInIdle = false;
      ASSERT_TRUE(host->StartEngine(random() % 2 ? "1 " + RandomBytes(random, random() % 20) : "1"));
    }
    signal.PutSingle(protocol::kHeartbeatRecord, static_cast<float>(SecondsSinceMidnight()));
    signal.PutSingle(protocol::HoldRecord(1), 1);
    ASSERT_TRUE(host->IdlePass());
    ASSERT_EQ(answer.GetCharAt(1), '0');

    const std::string text = RandomCommand(random);
    std::filesystem::resize_file("../eng_in_1.dat", random() % 3 == 0 ? 1 : 80);
    command.Seek(2);
    WriteText(command, text);
    if (random() % 5 == 0) std::filesystem::resize_file("../eng_in_1.dat", 1 + random() % (text.size() + 2));
    // Keep searches short: the options may ask for any depth.
    search->board.SearchDepth = std::min(search->board.SearchDepth, 2);

    const char letter = command.GetCharAt(protocol::kCommandByte);  // after any cut
    signal.PutSingle(protocol::HoldRecord(1), 0);
    const bool goesOn = host->IdlePass();
    if (!goesOn) {
      ASSERT_EQ(letter, 'X');
      ASSERT_EQ(command.GetCharAt(1), 'O');
      ++ends;
      continue;
    }
    ASSERT_EQ(answer.GetCharAt(1), '2') << "run " << run;
    if (letter == 'M') {
      ++searches;
      command.Seek(protocol::kMoveSquaresByte);
      const auto position = protocol::ParsePositionText(ReadLine(command));
      const int move = protocol::MoveFromAnswerBytes(answer.GetByteAt(2), answer.GetByteAt(3));
      if (position && move != 0) {
        ++moves;
        EngineBoard referee;
        referee.LoadPosition(*position);
        referee.SearchSide = protocol::WhiteToMove(command.GetCharAt(3)) ? 1 : -1;
        const auto [x, y, zx, zy] = protocol::DecodeMoveNumber(move);
        ASSERT_TRUE(referee.MoveAllowed(x, y, zx, zy)) << "run " << run << " move " << move;
      }
    }
    if (letter == 'O') {
      answer.Seek(2);
      ASSERT_EQ(ReadLine(answer).rfind("searchdepth=", 0), 0u);
    }
  }
  EXPECT_GT(searches, runs / 5);
  EXPECT_GT(moves, runs / 10);
  EXPECT_GT(ends, 0);
}

}  // namespace
}  // namespace zv::engines
