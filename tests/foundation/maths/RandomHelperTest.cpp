/*
 * Checks the bounds of the random helpers and the statistics of the normal distribution.
 */
#include <gmock/gmock.h>

#include <set>

#include "foundation/maths/RandomHelper.h"

namespace RQFrame {
namespace {

TEST(RandomHelper, StaysWithinItsBounds) {
  std::set<int32_t> seen;
  for (int draw = 0; draw < 500; ++draw) {
    seen.insert(RandomHelper::RandomNumber(-1, 2));
    EXPECT_NEAR(RandomHelper::RandNormalDouble(0, 1, -0.5, 0.5), 0, 0.5);
  }
  // The upper bound 2 is never drawn. Missing one of three values in 500 draws has a chance of
  // about 3 * (2/3)^500, which is negligible.
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
  EXPECT_EQ(RandomHelper::RandomNumber(5, 5), 5);
  EXPECT_THROW(RandomHelper::RandomNumber(1, 0), ArgumentError);
  EXPECT_THROW(RandomHelper::RandNormalDouble(0, 1, 1, 0), ArgumentError);
}

TEST(RandomHelper, NormalValuesHaveTheirMeanAndDeviation) {
  // With this many draws the mean has a standard error of 2 / sqrt(20000), about 0.014, and the
  // deviation one of about 0.01.
  constexpr int kDraws = 20'000;
  double sum = 0;
  double squares = 0;
  for (int draw = 0; draw < kDraws; ++draw) {
    const double value = RandomHelper::RandNormalDouble(10, 2);
    sum += value;
    squares += (value - 10) * (value - 10);
  }
  // Both margins are ten standard errors or more.
  EXPECT_NEAR(sum / kDraws, 10, 0.15);
  EXPECT_NEAR(std::sqrt(squares / kDraws), 2, 0.15);
}

}  // namespace
}  // namespace RQFrame
