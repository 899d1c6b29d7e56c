// Number routines: the plain number form and its reader, extremes, inverse
// trigonometry and distances.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "text/text.h"

namespace zv {
namespace {

TEST(Numbers, NumTextWritesThePlainNumberForm) {
  const struct {
    double number;
    const char* text;
  } cases[] = {
      {1, "1"},          {-1, "-1"},     {0, "0"},         {-0.0, "0"},
      {0.125, ".125"},   {0.375, ".375"}, {2.5, "2.5"},    {-0.5, "-.5"},
      {1.0 / 3, ".3333333333333333"},    {-2.0 / 3, "-.6666666666666666"},
      {123456, "123456"}, {1e20, "100000000000000000000"}, {0.1, ".1"},
      {1.5e-7, ".00000015"}, {5.937181e-9, ".000000005937181"},
      {1e-16, "0"},      {-3e-300, "0"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {std::numeric_limits<double>::infinity(), "Inf"},
      {-std::numeric_limits<double>::infinity(), "-Inf"},
  };
  // The plain form never uses an exponent and drops the 0 before the point. It writes -0 and
  // anything as small as 1e-16 as "0". A value like 5.937181e-9 is written out in full.
  for (const auto& c : cases) EXPECT_EQ(NumText(c.number), c.text) << c.number;
  // Singles get their own shortest digits, whole numbers stay whole.
  EXPECT_EQ(NumText(0.2f), ".2");
  EXPECT_EQ(NumText(-1.1f), "-1.1");
  EXPECT_EQ(NumText(static_cast<int16_t>(-1)), "-1");
  EXPECT_EQ(NumText(4097), "4097");
  // At most so many decimals: rounding residue goes, a tiny value is 0.
  EXPECT_EQ(NumText(0.12500004, 6), ".125");
  EXPECT_EQ(NumText(0.99999994, 6), "1");
  EXPECT_EQ(NumText(5.9e-9, 6), "0");
  EXPECT_EQ(NumText(-5.9e-9, 6), "0");
  EXPECT_EQ(NumText(-2.5, 6), "-2.5");
  // The cap limits decimals only: 1e300 is still written as 301 digits.
  EXPECT_EQ(NumText(1e300, 6).size(), 301u);
}

TEST(Numbers, NumberAtStartReadsWhatNumTextWrote) {
  const struct {
    const char* text;
    double number;
  } cases[] = {
      {".125", 0.125}, {"-.5\r\n", -0.5}, {"  3 apples", 3}, {"1E+20", 1e20},
      {"", 0},         {"abc", 0},        {"-", 0},          {"2.5e", 2.5},
      {"\t+4", 4},     {"2e-3,", 0.002},  {"12.5.3", 12.5},  {".", 0},
      {"1e400", std::numeric_limits<double>::infinity()},    {"-1e400", -std::numeric_limits<double>::infinity()},
      {"1e-400", 0},   {"0.000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                        "000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                        "000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                        "000000000000000000000000000000000000000000000000000000000000000000000000000000001", 0},
      {"-Inf", -std::numeric_limits<double>::infinity()},     {"infinity,", std::numeric_limits<double>::infinity()},
      {"Information", 0}, {"nan1", 0},
  };
  // Leading blanks and tabs are skipped and the longest number at the start is read. A dangling
  // "e" is ignored, and text with no number gives 0. Overflow gives plus or minus infinity,
  // underflow gives 0. "infinity," reads as infinity, while "Information" and "nan1" give 0.
  for (const auto& c : cases) EXPECT_EQ(NumberAtStart(c.text), c.number) << c.text;
  EXPECT_TRUE(std::isnan(NumberAtStart("NaN")));
  EXPECT_TRUE(std::isnan(NumberAtStart("-nan,")));

  // ReadNumber wants the whole text to be the number.
  double n = 7;
  // Blanks around the number are allowed. On failure, n keeps its old value, 7 here.
  EXPECT_TRUE(ReadNumber(" -1.5e2 ", n));
  EXPECT_EQ(n, -150);
  for (const char* bad : {"", " ", "1x", "1 2", "x1", "--1", "1e", "."}) {
    n = 7;
    EXPECT_FALSE(ReadNumber(bad, n)) << bad;
    EXPECT_EQ(n, 7) << bad;
  }
}

// Every double and float that is not below the tiny bound comes back from its
// text as the very same number; tiny ones come back as 0.
TEST(Numbers, EveryNumberRoundTripsThroughItsText) {
  // A fixed seed makes every run test the same numbers.
  std::mt19937_64 random(20260101);
  std::vector<double> doubles = {0.0, -0.0, 1e-15, -1e-15, 9.9e-16, 5e-324, -5e-324,
                                 std::numeric_limits<double>::min(), std::numeric_limits<double>::max(),
                                 std::numeric_limits<double>::lowest(), 0.1, 1.0 / 3, 2.0 / 3,
                                 0.002, 0.018, 5.937181410571590e-9, 123456789.125};
  for (int i = 0; i < 100000; ++i) {
    // Random bit patterns cover every exponent; uniform values the usual range.
    const uint64_t bits = random();
    double d;
    std::memcpy(&d, &bits, sizeof d);
    doubles.push_back(d);
    doubles.push_back(std::uniform_real_distribution<double>(-2, 2)(random));
  }
  for (double d : doubles) {
    const std::string text = NumText(d);
    ASSERT_EQ(text.find_first_of("eE"), std::string::npos) << text;
    const double back = NumberAtStart(text);
    if (std::isnan(d)) {
      ASSERT_TRUE(std::isnan(back)) << text;
    } else if (std::fabs(d) < 1e-15) {
      ASSERT_EQ(text, "0");
    } else {
      ASSERT_EQ(back, d) << text;
      double whole = 0;
      // ReadNumber, which needs the whole text to be the number, must give the exact value too.
      ASSERT_TRUE(ReadNumber(text, whole)) << text;
      ASSERT_EQ(whole, d) << text;
    }
  }
  std::vector<float> floats = {0.0f, 1e-15f, 0.2f, 0.002f, 0.018f, 1e-38f, -1e-38f,
                               std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(),
                               std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
  for (int i = 0; i < 100000; ++i) {
    const uint32_t bits = static_cast<uint32_t>(random());
    float f;
    std::memcpy(&f, &bits, sizeof f);
    floats.push_back(f);
    floats.push_back(std::uniform_real_distribution<float>(0, 1)(random));
  }
  for (float f : floats) {
    const std::string text = NumText(f);
    ASSERT_EQ(text.find_first_of("eE"), std::string::npos) << text;
    // The float passes through the double reader and is narrowed back. It must still be the same
    // float.
    const float back = static_cast<float>(NumberAtStart(text));
    if (std::isnan(f)) ASSERT_TRUE(std::isnan(back)) << text;
    else if (std::fabs(static_cast<double>(f)) < 1e-15) ASSERT_EQ(text, "0");
    else ASSERT_EQ(back, f) << text;
  }
}

TEST(Numbers, WholeNumberRoundsAndHoldsTheRange) {
  // Halves go to the even neighbour, and results stay within the bounds. NaN counts as 0 and is
  // then held in range, so with bounds 1 to 8 it gives 1.
  EXPECT_EQ(WholeNumber(2.5, -10, 10), 2);
  EXPECT_EQ(WholeNumber(3.5, -10, 10), 4);
  EXPECT_EQ(WholeNumber(-7.6, -10, 10), -8);
  EXPECT_EQ(WholeNumber(1e300, -10, 10), 10);
  EXPECT_EQ(WholeNumber(-std::numeric_limits<double>::infinity(), -10, 10), -10);
  EXPECT_EQ(WholeNumber(std::numeric_limits<double>::quiet_NaN(), -10, 10), 0);
  EXPECT_EQ(WholeNumber(std::numeric_limits<double>::quiet_NaN(), 1, 8), 1);
}

TEST(Numbers, MaxMinAndClamp) {
  EXPECT_EQ(MaxOf(3), 3);
  EXPECT_EQ(MaxOf(1, 7, 3), 7);
  EXPECT_EQ(MinOf(1, -7, 3), -7);
  // On equality the earlier value wins: visible with the two zeros.
  EXPECT_FALSE(std::signbit(MaxOf(0.0, -0.0)));
  EXPECT_TRUE(std::signbit(MaxOf(-0.0, 0.0)));
  EXPECT_TRUE(std::signbit(MinOf(-0.0, 0.0)));
  // The arguments are the value, then the low bound, then the high bound.
  EXPECT_EQ(Clamp(1.7, 0.001, 1), 1);
  EXPECT_EQ(Clamp(0, 0.001, 1), 0.001);
  EXPECT_EQ(Clamp(0.5, 0.001, 1), 0.5);
}

TEST(Numbers, ArcSinAndArcCos) {
  // EXPECT_DOUBLE_EQ allows four units in the last place. Half of this 15-digit pi lies about
  // seven units from the true pi/2. So ArcSin(plus or minus 1) must return exactly this constant's
  // half.
  const double halfPi = 3.14159265358979 / 2;
  EXPECT_DOUBLE_EQ(ArcSin(0), 0);
  EXPECT_NEAR(ArcSin(0.5), std::asin(0.5), 1e-15);
  EXPECT_NEAR(ArcSin(-0.5), std::asin(-0.5), 1e-15);
  EXPECT_DOUBLE_EQ(ArcSin(1), halfPi);
  EXPECT_DOUBLE_EQ(ArcSin(-1), -halfPi);
  EXPECT_NEAR(ArcCos(0.5), std::acos(0.5), 1e-14);
  EXPECT_NEAR(ArcCos(-1), 3.14159265358979, 1e-14);
  // A dot product that rounding pushed just past 1 still gives an angle.
  EXPECT_NEAR(ArcCos(1 + 1e-12), 0, 1e-14);
  EXPECT_NEAR(ArcSin(-1 - 1e-12), -halfPi, 1e-14);
}

TEST(Numbers, DistanceBetweenTwoPointsOfAnyDimension) {
  // The list holds the first point's coordinates, then the second's. {0,0,3,4} is (0,0) to (3,4),
  // giving 5. {1,1,1,3,3,2} has differences 2, 2, 1, giving the square root of 9, which is 3.
  EXPECT_DOUBLE_EQ(Distance({0, 0, 3, 4}), 5);
  EXPECT_DOUBLE_EQ(Distance({1, 1, 1, 3, 3, 2}), 3);
  EXPECT_DOUBLE_EQ(Distance({2, 2}), 0);
}

}  // namespace
}  // namespace zv
