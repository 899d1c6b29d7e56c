#include <gtest/gtest.h>

#include "shell/pointer_log.h"

namespace {

// The pointer's lines of a menu: the first one, then changes at most twice a
// second; a change held back is written once the half second is over.
TEST(PointerLog, ChangesAtMostTwiceASecondAndTheRestingPlaceLast) {
  struct Pass {
    double seconds;
    const char* line;
    bool newMenu;
    const char* logged;  // nullptr: nothing written
  };
  const Pass passes[] = {
      {0.0, "0 0", true, "0 0"},     // a menu comes up
      {0.1, "0 0", false, nullptr},  // no change
      {0.2, ".1 0", false, nullptr}, // too soon after the last line
      {0.3, ".2 0", false, nullptr},
      {0.5, ".2 0", false, ".2 0"},  // the half second is over: where it is now
      {0.6, ".2 0", false, nullptr},
      {0.7, ".3 0", true, ".3 0"},   // a new menu is logged at once
      {1.0, ".4 0", false, nullptr},
      {5.0, ".3 0", false, nullptr}, // back where the last line said
      {5.1, ".5 .5", false, ".5 .5"},
  };
  PointerLog log;
  for (const Pass& p : passes) {
    const std::optional<std::string> line = log.Line(p.line, p.seconds, p.newMenu);
    if (p.logged) {
      EXPECT_EQ(line, std::optional<std::string>(p.logged)) << "at " << p.seconds;
    } else {
      EXPECT_FALSE(line) << "at " << p.seconds << ": " << *line;
    }
  }
}

}  // namespace
