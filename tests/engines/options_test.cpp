// The search depth option shared by the three programs.
#include <gtest/gtest.h>

#include "engines/standard/standard_search.h"

namespace zv::engines {
namespace {

TEST(SearchOptions, DepthFromTheOptionsText) {
  struct Case {
    const char* text;
    int depth;
  } cases[] = {
      {"searchdepth=.125", 1},   {"searchdepth=.375", 2},    {"searchdepth=.625", 3},
      {"SearchDepth=.625", 3},   {"searchdepth=.875", 4},    {"searchdepth=1", 4},  // 4.5: to the even 4
      {"searchdepth =.625", 1},  {"searchdepth= .625", 3},   {"", 1},
      {"  other=1   searchdepth=.375 ", 2},                   {"searchdepth=-3", 1},
      {"searchdepth=1e300", kMaxSearchDepth},               {"searchdepth=99", kMaxSearchDepth},
      // Without the name the number is taken from the 12th character on.
      {"abcdefghijk.625", 3},
  };
  StandardSearch search;
  for (const Case& c : cases) {
    search.board.SearchDepth = 2;
    search.ApplyOptions(c.text);
    EXPECT_EQ(search.board.SearchDepth, c.depth) << '"' << c.text << '"';
  }
}

TEST(SearchOptions, OptionsTextAndDefaults) {
  StandardSearch search;
  EXPECT_EQ(search.DefaultOptions(), "searchdepth=.125");
  const char* texts[] = {"searchdepth=.125", "searchdepth=.375", "searchdepth=.625", "searchdepth=.875"};
  for (int depth = 1; depth <= 4; ++depth) {
    search.board.SearchDepth = depth;
    EXPECT_EQ(search.OptionsText(), texts[depth - 1]);
    search.ApplyOptions(search.OptionsText());
    EXPECT_EQ(search.board.SearchDepth, depth);
  }
}

// The options menu reopens with the slider where the player left it: the
// options text gives back the slider value applied, as long as it is the one
// that chose the depth searched.
TEST(SearchOptions, OptionsTextKeepsTheSliderValue) {
  struct Case {
    const char* applied;
    int depth;
    const char* text;
  } cases[] = {
      {"searchdepth=0", 1, "searchdepth=0"},     {"searchdepth=1", 4, "searchdepth=1"},
      {"searchdepth=.5", 2, "searchdepth=.5"},   {"searchdepth=.123", 1, "searchdepth=.123"},
      {"searchdepth=.875", 4, "searchdepth=.875"},
      {"searchdepth=99", kMaxSearchDepth, "searchdepth=1.875"},  // beyond the slider
      {"searchdepth=-3", 1, "searchdepth=.125"},
  };
  StandardSearch search;
  for (const Case& c : cases) {
    search.ApplyOptions(c.applied);
    EXPECT_EQ(search.board.SearchDepth, c.depth) << c.applied;
    EXPECT_EQ(search.OptionsText(), c.text) << c.applied;
  }
  search.ApplyOptions("searchdepth=1");
  search.board.SearchDepth = 2;  // set otherwise: the depth's own value
  EXPECT_EQ(search.OptionsText(), "searchdepth=.375");
}

}  // namespace
}  // namespace zv::engines
