#include "engine/math/Random.h"

#include <mutex>
#include <random>

// The standard's distributions differ between libraries, so numbers are made from the generator's raw bits.

namespace Engine {
namespace {

struct Source {
  std::mutex mutex;
  std::mt19937 generator{std::random_device{}()};
};

Source& TheSource() {
  static Source source;
  return source;
}

std::uint32_t NextBits() {
  const std::scoped_lock lock(TheSource().mutex);
  return static_cast<std::uint32_t>(TheSource().generator());
}

/// An evenly spread point of the unit ball, far enough from its centre to have a direction.
template <class Vector>
Vector InsideUnitBall() {
  constexpr int kAxes = sizeof(Vector) / sizeof(float);
  while (true) {
    Vector point;
    for (int axis = 0; axis < kAxes; ++axis) point[axis] = Random::Range(-1.0f, 1.0f);
    if (point.SqrMagnitude() <= 1.0f && point.Normalized() != Vector::Zero()) return point;
  }
}

}  // namespace

void Random::SetSeed(std::uint32_t seed) {
  const std::scoped_lock lock(TheSource().mutex);
  TheSource().generator.seed(seed);
}

float Random::Value() { return static_cast<float>(NextBits() >> 8) / float{0xFFFFFF}; }

float Random::Range(float min, float max) { return std::lerp(min, max, Value()); }

int Random::Range(int min, int max) {
  const std::int64_t span = std::int64_t{max} - min;
  const auto offset = static_cast<std::int64_t>(NextBits() * static_cast<std::uint64_t>(std::abs(span)) >> 32);
  return static_cast<int>(span < 0 ? min - offset : min + offset);
}

Vector3 Random::InsideUnitSphere() { return InsideUnitBall<Vector3>(); }

}  // namespace Engine
