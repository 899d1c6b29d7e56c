// Number routines: the plain number form and its reader, extremes, inverse
// trigonometry and distances.
#include <gtest/gtest.h>

#include <cmath>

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
      {1.0 / 3, ".333333333333333"},     {-2.0 / 3, "-.666666666666667"},
      {123456, "123456"}, {1e20, "1E+20"}, {0.1, ".1"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumText(c.number), c.text) << c.number;
}

TEST(Numbers, NumberAtStartReadsWhatNumTextWrote) {
  const struct {
    const char* text;
    double number;
  } cases[] = {
      {".125", 0.125}, {"-.5\r\n", -0.5}, {"  3 apples", 3}, {"1E+20", 1e20},
      {"", 0},         {"abc", 0},        {"-", 0},          {"2.5e", 2.5},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(NumberAtStart(c.text), c.number) << c.text;
  for (double n : {0.125, -7.25, 1.0 / 3, 1e-7}) EXPECT_NEAR(NumberAtStart(NumText(n)), n, 1e-14 * std::fabs(n));
}

TEST(Numbers, MaxMinAndClamp) {
  EXPECT_EQ(MaxOf(3), 3);
  EXPECT_EQ(MaxOf(1, 7, 3), 7);
  EXPECT_EQ(MinOf(1, -7, 3), -7);
  // On equality the earlier value wins: visible with the two zeros.
  EXPECT_FALSE(std::signbit(MaxOf(0.0, -0.0)));
  EXPECT_TRUE(std::signbit(MaxOf(-0.0, 0.0)));
  EXPECT_TRUE(std::signbit(MinOf(-0.0, 0.0)));
  EXPECT_EQ(Clamp(1.7, 0.001, 1), 1);
  EXPECT_EQ(Clamp(0, 0.001, 1), 0.001);
  EXPECT_EQ(Clamp(0.5, 0.001, 1), 0.5);
}

TEST(Numbers, ArcSinAndArcCos) {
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
  EXPECT_DOUBLE_EQ(Distance({0, 0, 3, 4}), 5);
  EXPECT_DOUBLE_EQ(Distance({1, 1, 1, 3, 3, 2}), 3);
  EXPECT_DOUBLE_EQ(Distance({2, 2}), 0);
}

}  // namespace
}  // namespace zv
