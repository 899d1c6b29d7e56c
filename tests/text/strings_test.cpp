// String routines: trimming, collapsing, searching, replacing, repeating.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "text/text.h"

namespace zv {
namespace {

TEST(Strings, TrimAndCollapseBlanks) {
  EXPECT_EQ(CrLf(), "\r\n");
  EXPECT_EQ(TrimText("  a b  "), "a b");
  EXPECT_EQ(TrimText("   "), "");
  // Spaces, tabs and CR go only at the ends. An inner tab stays.
  EXPECT_EQ(TrimText("\tx \r"), "x");  // tabs and a line end's CR too
  EXPECT_EQ(TrimText("a\tb"), "a\tb");
  EXPECT_EQ(CollapseSpaces("a     b"), "a b");
  // Each run of spaces becomes one space, at the ends too.
  EXPECT_EQ(CollapseSpaces("  a  b c   "), " a b c ");
}

TEST(Strings, LowerTextAndSplitLines) {
  // Only ASCII letters are lowered. The byte 0xC4 is kept.
  EXPECT_EQ(LowerText("AdvancedWhite_X9\xC4"), "advancedwhite_x9\xC4");
  const struct {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"one\r\ntwo\nthree", {"one", "two", "three"}},
      {"a\n", {"a"}},
      {"\r\n\nx\n", {"", "", "x"}},
      {"old\rmac\r", {"old", "mac"}},
      {"a\r\r\nb", {"a", "", "b"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
}

TEST(Strings, ShownTextEscapesAndCuts) {
  EXPECT_EQ(ShownText("menu_main.txw"), "menu_main.txw");
  // Control bytes, 0x7F and bytes above it are shown as \x with two uppercase hex digits.
  EXPECT_EQ(ShownText(std::string("a\0b\x7F\xFF\r\n", 7)), "a\\x00b\\x7F\\xFF\\x0D\\x0A");
  // The default cut is 80 characters, followed by "...".
  EXPECT_EQ(ShownText(std::string(10 * 1000 * 1000, 'x')), std::string(80, 'x') + "...");
  EXPECT_EQ(ShownText("abcdef", 3), "abc...");
  EXPECT_EQ(ShownText("abc", 3), "abc");
}

struct SearchCase {
  const char* text;
  const char* find;
  int count, last;
};

TEST(Strings, CountOfAndLastPosCountOverlappingHits) {
  // Hits may overlap: "aa" is found at 1 and 2 in "aaa". LastPos gives the 1-based start of the
  // last hit. An empty search text gives 0.
  const SearchCase cases[] = {
      {"aaa", "aa", 2, 2}, {"abab", "b", 2, 4}, {"abab", "ab", 2, 3},
      {"abc", "", 0, 0},   {"abc", "x", 0, 0},  {"a", "abc", 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CountOf(c.text, c.find), c.count) << c.text << " / " << c.find;
    EXPECT_EQ(LastPos(c.text, c.find), c.last) << c.text << " / " << c.find;
  }
}

TEST(Strings, NthPosFindsTheNthHitFromStart) {
  struct Case {
    const char* text;
    const char* find;
    int n, start;
    bool byOne;
    int expected;
  } const cases[] = {
      {"a,b,c", ",", 1, 1, true, 2},
      {"a,b,c", ",", 2, 1, true, 4},
      {"a,b,c", ",", 3, 1, true, 0},   // fewer hits than n
      {"a,b,c", ",", 0, 1, true, 0},   // n < 1
      {"aaaa", "aa", 2, 1, true, 2},   // overlapping hits
      {"aaaa", "aa", 2, 1, false, 3},  // whole hits skipped
      {"abab", "ab", 1, 1, false, 1},  // a hit at the start position itself counts
      {"a,b,c", ",", 1, 3, true, 4},
      {"a,b,c", ",", 2, 3, true, 0},   // only one hit after start
  };
  for (const auto& c : cases)
    EXPECT_EQ(NthPos(c.text, c.find, c.n, c.start, c.byOne), c.expected)
        << c.text << " " << c.find << " n=" << c.n << " start=" << c.start << " byOne=" << c.byOne;
}

TEST(Strings, ReplacePairsAppliesPairsInOrder) {
  // The list alternates from and to. Each pair runs over the whole text in list order.
  EXPECT_EQ(ReplacePairs("x = 1", {" =", "=", "= ", "="}), "x=1");
  // The second pair sees the result of the first.
  EXPECT_EQ(ReplacePairs("ab", {"a", "b", "bb", "c"}), "c");
  EXPECT_EQ(ReplacePairs("aaa", {"a", "aa"}), "aaaaaa");  // no rescanning of inserted text
  EXPECT_EQ(ReplacePairs("abc", {}), "abc");
  // A list with an odd number of entries throws.
  EXPECT_THROW(ReplacePairs("abc", {"a"}), std::invalid_argument);
}

TEST(Strings, RepeatText) {
  EXPECT_EQ(RepeatText("ab", 3), "ababab");
  EXPECT_EQ(RepeatText("ab", 0), "");
  // A count of zero or below gives an empty text.
  EXPECT_EQ(RepeatText("ab", -2), "");
}

}  // namespace
}  // namespace zv
