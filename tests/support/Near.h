/*
 * Compares engine values within a tolerance and prints them readably when a test fails. `Near`
 * picks the `Gap` overload for its type, which reduces the difference to one number, and builds
 * the failure message from both values and that number. The printers must stay in the namespace of
 * the types they print, because GoogleTest finds them by argument-dependent lookup.
 */
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"

namespace Engine {

// So that a failed comparison shows numbers and not bytes.
inline void PrintTo(const Vector2& value, std::ostream* out) { *out << value.ToString(); }
inline void PrintTo(const Vector3& value, std::ostream* out) { *out << value.ToString(); }
inline void PrintTo(const Color& value, std::ostream* out) { *out << value.ToString(); }
inline void PrintTo(const Color32& value, std::ostream* out) { *out << value.ToString(); }
inline void PrintTo(const Rect& value, std::ostream* out) { *out << value.ToString(); }

}  // namespace Engine

namespace Testing {

inline float Gap(Engine::Vector2 a, Engine::Vector2 b) { return Engine::Vector2::Distance(a, b); }
inline float Gap(Engine::Vector3 a, Engine::Vector3 b) { return Engine::Vector3::Distance(a, b); }
inline float Gap(Engine::Vector4 a, Engine::Vector4 b) { return Engine::Vector4::Distance(a, b); }
inline float Gap(Engine::Quaternion a, Engine::Quaternion b) { return Engine::Quaternion::Angle(a, b); }
// Adds two distances, so corner and size errors share one tolerance: a corner off by (3, 4) with
// an equal size gives 5.
inline float Gap(Engine::Rect a, Engine::Rect b) { return Gap(a.Min(), b.Min()) + Gap(a.Size(), b.Size()); }
inline float Gap(Engine::Color a, Engine::Color b) {
  return Engine::Vector4{a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}.Magnitude();
}

/// `EXPECT_TRUE(Near(position, {1, 2, 3}))`, for vectors, rectangles, colours and rotations (in degrees).
template <class T>
testing::AssertionResult Near(const T& actual, const std::type_identity_t<T>& expected, float tolerance = 1e-3f) {
  // `T` is deduced from `actual` alone, which lets the expected value be a braced list. A NaN gap
  // fails the comparison below, so it is reported as a failure.
  const float gap = Gap(actual, expected);
  if (gap <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << actual.ToString() << " is " << gap << " from " << expected.ToString();
}

}  // namespace Testing
