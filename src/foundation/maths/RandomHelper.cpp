/*
 * Draws random numbers from one process-wide Generator. The integer and uniform draws go to it
 * directly; the normal ones are built from RandomDouble, so a single normal value takes at least
 * two draws.
 */
#include "foundation/maths/RandomHelper.h"

#include <chrono>
#include <cmath>
#include <mutex>
#include <numbers>
#include <random>

#include "base/ProcessWide.h"

namespace RQFrame {
namespace {

class Generator {
 public:
  template <class Distribution>
  auto Draw(Distribution distribution) {
    const std::scoped_lock lock(mutex_);
    return distribution(random_);
  }

 private:
  std::mutex mutex_;
  std::mt19937_64 random_{static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())};
};

void RequireRange(double lower, double upper) {
  // Written as a negation so that a NaN bound is refused too; the bounded normal draw would
  // otherwise never end.
  if (!(lower <= upper)) throw ArgumentError("The lower bound is greater than the upper bound.");
}

}  // namespace

int32_t RandomHelper::RandomNumber(int32_t lower, int32_t upper) {
  RequireRange(lower, upper);
  // The distribution includes both its ends, hence upper - 1: bounds 3 and 6 give 3, 4 or 5.
  return lower == upper ? lower : ProcessWide<Generator>().Draw(std::uniform_int_distribution(lower, upper - 1));
}

uint64_t RandomHelper::RandUInt64() { return ProcessWide<Generator>().Draw(std::uniform_int_distribution<uint64_t>()); }

double RandomHelper::RandomDouble() { return ProcessWide<Generator>().Draw(std::uniform_real_distribution()); }

double RandomHelper::RandNormalDouble(double u, double d) {
  double r1 = 0;
  while (r1 == 0) r1 = RandomDouble();  // 0 has no logarithm
  const double r2 = RandomDouble();
  // The Box-Muller transform. As r1 is above 0 and below 1, its logarithm is negative and the root
  // is real.
  return u + std::sqrt(-2 * std::log(r1)) * std::sin(2 * std::numbers::pi * r2) * d;
}

double RandomHelper::RandNormalDouble(double u, double d, double lower, double upper) {
  RequireRange(lower, upper);
  while (true) {
    const double value = RandNormalDouble(u, d);
    if (lower <= value && value <= upper) return value;
  }
}

}  // namespace RQFrame
