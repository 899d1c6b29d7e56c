// FEN lines written and read: a round trip over positions of every kind,
// and the lines the reader refuses, each with its reason.
#include <gtest/gtest.h>

#include "chess/fen.h"
#include "tests/chess/perft_positions.h"

namespace zv {
namespace {

// Each line is read with ReadFen and written back with ToFen, and the text must match exactly, so
// the writer's format for clocks, the dash for no rights and the en passant square has to agree
// with these lines.
TEST(Fen, ReadsAndWritesTheSameLine) {
  std::vector<std::string> lines = {
      kStartFen,
      "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2",  // after a double step
      "8/8/8/8/8/8/8/k1K5 b - - 99 140",
      "r3k3/8/8/8/8/8/8/4K2R w Kq - 3 20",
  };
  // Every FEN of the perft tables joins the round trip as well.
  for (const auto& table : test::kPerftTables) lines.push_back(table.fen);
  for (const std::string& line : lines) {
    std::string error;
    // A refused line gives an empty optional, and the reason lands in error, which the assertion
    // prints beside the line.
    const std::optional<Position> position = ReadFen(line, &error);
    ASSERT_TRUE(position) << line << ": " << error;
    EXPECT_EQ(ToFen(*position), line);
  }
  // Without the clocks, and with blanks around: the clocks become 0 and 1.
  const std::optional<Position> short_ = ReadFen("  4k3/8/8/8/8/8/8/4K3 b - -\n");
  ASSERT_TRUE(short_);
  // The leading blanks and the trailing newline are dropped, and the missing clocks come back as
  // "0 1" in the written line.
  EXPECT_EQ(ToFen(*short_), "4k3/8/8/8/8/8/8/4K3 b - - 0 1");
}

TEST(Fen, TheStartLineIsTheStartPosition) {
  EXPECT_EQ(ToFen(Position::Start()), kStartFen);
  // The position read is compared by Position's operator==, not only through its FEN text.
  EXPECT_TRUE(*ReadFen(kStartFen) == Position::Start());
}

// Each case only checks that the error text contains its fragment, so rewording a message breaks
// just the cases whose fragment it changes; "99999999999" must be refused as a move number rather
// than wrap, and "-1" as a halfmove clock.
TEST(Fen, RefusesWhatIsNotAPlayablePosition) {
  const struct {
    const char* line;
    const char* reason;  // a part of the error text
  } cases[] = {
      {"", "six fields"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq", "six fields"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0", "six fields"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBN w KQkq - 0 1", "rank 1"},
      {"rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "more than eight squares"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNRR w KQkq - 0 1", "more than eight squares"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w KQkq - 0 1", "eight ranks"},
      {"rnbqkbnr/pppppppp/8/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "more than eight ranks"},
      {"rnbqkbnr/ppppxppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "unknown piece letter \"x\""},
      {"8/8/8/8/8/8/8/8 w - - 0 1", "White has 0 kings"},
      {"4k3/8/8/8/8/8/8/3KK3 w - - 0 1", "White has 2 kings"},
      {"4k3/8/8/8/8/8/8/P3K3 w - - 0 1", "a pawn on a1"},
      {"4k2p/8/8/8/8/8/8/4K3 w - - 0 1", "a pawn on h8"},
      {"4k3/pppppppp/p7/8/8/8/8/4K3 w - - 0 1", "more than eight pawns"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1", "neither w nor b"},
      {"4k3/8/8/8/8/8/8/4K3 w K - 0 1", "without king and rook"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkqK - 0 1", "repeats"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQxq - 0 1", "KQkq"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e3 0 1", "6th rank"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e6 0 1", "no pawn has just passed"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e9 0 1", "6th rank"},
      {"4k3/8/8/8/8/8/8/4R1K1 w - - 0 1", "not to move is in check"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - x 1", "halfmove clock"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - -1 1", "halfmove clock"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 0", "move number"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 99999999999", "move number"},
  };
  for (const auto& c : cases) {
    std::string error;
    // ReadFen must refuse the line, and the error it fills must contain the expected reason.
    EXPECT_FALSE(ReadFen(c.line, &error)) << c.line;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.line << ": " << error;
  }
}

}  // namespace
}  // namespace zv
