#pragma once

#include <utility>

#include "actions/values/CCRect.h"

namespace RQAction {

class CCFastRandom;

/// Constants and one-line helpers of the action library.
struct CCMacros {
  /// The smallest normal float, 2^-126, and not the machine epsilon. An interval action lasts at least this long.
  static constexpr float FLT_EPSILON_ = 0x1p-126f;
  static constexpr std::string_view CCHiResDisplayFilenameSuffix = "-hd";
  static constexpr float CCDirectorStatsUpdateIntervalInSeconds = 0.5f;
  static constexpr int CCSpriteIndexNotInitialized = 320000000;

  /// The generator behind the next two, seeded from the clock. Main thread only.
  static CCFastRandom& rand();
  /// Both ends of each range can come up.
  static float CCRandomBetween0And1();
  static float CCRandomBetweenNegative1And1() { return 2 * CCRandomBetween0And1() - 1; }

  static constexpr float CCDegreesToRadians(float angle) { return angle * 0.017453292f; }
  static constexpr float CCRadiansToDegrees(float angle) { return angle * 57.29578f; }

  template <class T>
  static void CCSwap(T& x, T& y) {
    std::swap(x, y);
  }

  static constexpr CCPoint CCPointMake(float x, float y) { return {x, y}; }
  static constexpr CCSize CCSizeMake(float width, float height) { return {width, height}; }
  static constexpr CCRect CCRectMake(float x, float y, float width, float height) { return {x, y, width, height}; }
};

}  // namespace RQAction
