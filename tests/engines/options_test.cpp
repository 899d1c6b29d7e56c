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

}  // namespace
}  // namespace zv::engines
