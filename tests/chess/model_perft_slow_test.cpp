// The published perft counts at the depths beyond the normal run.
#include <gtest/gtest.h>

#include "chess/fen.h"
#include "tests/chess/perft_positions.h"

namespace zv {
namespace {

TEST(ModelPerftSlow, PublishedStandardCountsToTheFullDepth) {
  for (const auto& table : test::kPerftTables) {
    std::optional<Position> position = ReadFen(table.fen);
    ASSERT_TRUE(position) << table.name;
    for (int depth = table.quickDepth + 1; depth <= static_cast<int>(table.counts.size()); ++depth)
      EXPECT_EQ(Perft(*position, RuleSet::Standard, depth), table.counts[depth - 1]) << table.name << " depth " << depth;
  }
}

}  // namespace
}  // namespace zv
