// The layouts of the engine files and the heartbeat rule.
#include <gtest/gtest.h>

#include "chess/protocol.h"
#include "engines/board/board_text.h"

namespace zv::protocol {
namespace {

TEST(Protocol, StartPositionCommandBytes) {
  const std::string text = MoveCommandText(1, engines::StartPosition());
  // The file bytes 2 to 72 give 71 characters. The lambda maps a file position to its index by
  // subtracting 2.
  ASSERT_EQ(text.size(), 71u);  // bytes 2 to 72
  EXPECT_EQ(text.substr(0, 2), "M1");
  auto byte = [&](int position) { return static_cast<unsigned char>(text[position - 2]); };
  const int fileA[8] = {132, 129, 128, 128, 128, 128, 127, 124};
  for (int y = 0; y < 8; ++y) EXPECT_EQ(byte(kMoveSquaresByte + y), fileA[y]) << y;
  EXPECT_EQ(byte(kMoveSquaresByte + 8 * 4 + 0), 128 + 6);  // White's king on (4, 0)
  for (int i = 0; i < 4; ++i) EXPECT_EQ(byte(kMoveCastlingByte + i), 1);
  EXPECT_EQ(byte(kMoveEnPassantByte), 8);
  EXPECT_EQ(MoveCommandText(-1, engines::StartPosition())[1], '-');

  // The engine reads it back from byte 4.
  const auto position = ParsePositionText(text.substr(2));
  ASSERT_TRUE(position);
  EXPECT_EQ(MoveCommandText(1, *position), text);
  // 68 bytes are one short of a position, so the parse must fail.
  EXPECT_FALSE(ParsePositionText(text.substr(2, 68)));
}

TEST(Protocol, MoveNumbersAndAnswerBytes) {
  EXPECT_EQ(MoveNumber(4, 1, 4, 3), 2147);
  const std::string bytes = MoveAnswerBytes(2147);
  // Byte 0 is 99 and byte 1 is 8, and 8 × 256 + 99 = 2147.
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 99);
  EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 8);
  EXPECT_EQ(MoveFromAnswerBytes(99, 8), 2147);
  const MoveSquares squares = DecodeMoveNumber(4095);
  // With coordinates 0 to 7, a sum of 28 occurs only when all four are 7.
  EXPECT_EQ(squares.x + squares.y + squares.zx + squares.zy, 28);
}

TEST(Protocol, FileNamesAndRecordsPerSide) {
  EXPECT_EQ(CommandFileName(1), "eng_in_1.dat");
  EXPECT_EQ(AnswerFileName(-1), "eng_out_-1.dat");
  // The hold record differs by side: 2 for side 1 and 3 for side -1.
  EXPECT_EQ(HoldRecord(1), 2);
  EXPECT_EQ(HoldRecord(-1), 3);
  EXPECT_EQ(OptionsMenuFileName(1), "menu_AdvancedWhiteEngineOptions.txw");
  EXPECT_EQ(OptionsMenuFileName(-1), "menu_AdvancedBlackEngineOptions.txw");
  EXPECT_EQ(EngineLogFileName(-1), "test-1.txt");
}

TEST(Protocol, HeartbeatRule) {
  struct Case {
    double heartbeat, now;
    bool stale;
  } cases[] = {
      {1000, 1000, false},  {1000, 1030, false},   {1000, 1030.5, true},
      {1010, 1000, false},  {1010.5, 1000, true},  {0, 29, false},
      // Across midnight: written just before, read just after, the game is
      // still there; written long before, it is gone.
      {86395, 5, false},    {86395, 25, false},    {86395, 26, true},
      {86000, 100, true},   {5, 86399, false},     {20, 86399, true},
      {50000, 10, true},    {10, 50000, true},
  };
  // The table shows a heartbeat is stale once it is more than 30 s behind or more than 10 s ahead,
  // counted around midnight at 86400. For 86395 read at 25, the gap is 5 + 25 = 30, which is not
  // stale; at 26 the gap is 31, which is stale.
  for (const Case& c : cases) EXPECT_EQ(HeartbeatStale(c.heartbeat, c.now), c.stale) << c.heartbeat << " " << c.now;
}

}  // namespace
}  // namespace zv::protocol
