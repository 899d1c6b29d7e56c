// Five plies from the start position: every rule the opening can reach.
#include <gtest/gtest.h>

#include "tools/perft/perft.h"

namespace zv {
namespace {

TEST(PerftSlow, FivePliesFromTheStartPosition) {
  EXPECT_EQ(CountMoveSequences(StartPosition(), 5), 4865609u);
}

}  // namespace
}  // namespace zv
