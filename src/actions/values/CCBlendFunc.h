/*
 * Names OpenGL's depth and blend constants as plain integers, pairs blend factors into ready-made
 * blend functions, and translates a single factor into a second numbering. The pairs are plain
 * values, compared and hashed by their two factors.
 */
#pragma once

#include <utility>

#include "actions/math3d/Fields.h"

namespace RQAction {

/// OpenGL's numbers for depth tests and blend factors. The trailing underscores keep them clear of GL's own macros.
struct CCOGLES {
  // The low three bits stand for less (1), equal (2) and greater (4), so GL_LEQUAL_ is GL_LESS_ |
  // GL_EQUAL_: 513 | 514 = 515.
  static constexpr int GL_NEVER_ = 512;
  static constexpr int GL_LESS_ = 513;
  static constexpr int GL_EQUAL_ = 514;
  static constexpr int GL_LEQUAL_ = 515;
  static constexpr int GL_GREATER_ = 516;
  static constexpr int GL_NOTEQUAL_ = 517;
  static constexpr int GL_GEQUAL_ = 518;
  static constexpr int GL_ALWAYS_ = 519;

  static constexpr int GL_ZERO_ = 0;
  static constexpr int GL_ONE_ = 1;
  static constexpr int GL_SRC_COLOR_ = 768;
  static constexpr int GL_ONE_MINUS_SRC_COLOR_ = 769;
  static constexpr int GL_SRC_ALPHA_ = 770;
  static constexpr int GL_ONE_MINUS_SRC_ALPHA_ = 771;
  static constexpr int GL_DST_ALPHA_ = 772;
  static constexpr int GL_ONE_MINUS_DST_ALPHA_ = 773;
  static constexpr int GL_DST_COLOR_ = 774;
  static constexpr int GL_ONE_MINUS_DST_COLOR_ = 775;
  static constexpr int GL_SRC_ALPHA_SATURATE_ = 776;

  /// A blend factor's number in the game's own blend enumeration, where "one" and anything unknown are 0.
  static constexpr int GetBlendEnum(int factor) {
    // GL_ONE_ has no row because its number equals the fallback. A result of 0 therefore doesn't
    // tell "one" from an unknown factor, while 771 gives 5.
    constexpr std::pair<int, int> kNumbers[] = {
        {GL_ZERO_, 1},      {GL_SRC_ALPHA_SATURATE_, 12},  //
        {GL_SRC_COLOR_, 2}, {GL_ONE_MINUS_SRC_COLOR_, 3},  //
        {GL_SRC_ALPHA_, 4}, {GL_ONE_MINUS_SRC_ALPHA_, 5},  //
        {GL_DST_COLOR_, 6}, {GL_ONE_MINUS_DST_COLOR_, 7},  //
        {GL_DST_ALPHA_, 8}, {GL_ONE_MINUS_DST_ALPHA_, 9},
    };
    for (const auto& [gl, number] : kNumbers) {
      if (gl == factor) return number;
    }
    return 0;
  }
};

/// A pair of `CCOGLES` blend factors.
struct CCBlendFunc {
  // Source scales the incoming colour and Destination the colour already in the framebuffer; the
  // two products are then added. The default pair is GL_ZERO_ twice, which matches none of the
  // presets.
  int Source = 0;
  int Destination = 0;

  // Defined after the struct, because a constexpr member of its own type needs the type to be
  // complete.
  static const CCBlendFunc AlphaBlend, Additive, NonPremultiplied, Opaque;

  constexpr bool operator==(const CCBlendFunc&) const = default;
  constexpr bool Equals(CCBlendFunc other) const { return *this == other; }
  constexpr int GetHashCode() const { return HashOfInts({Source, Destination}); }
};

// Expects colours already multiplied by alpha, so the source is taken whole. At alpha 0.25, a
// stored 0.2 over 0.4 gives 0.2 + 0.4 * 0.75 = 0.5. NonPremultiplied reaches the same 0.5 from a
// stored 0.8.
inline constexpr CCBlendFunc CCBlendFunc::AlphaBlend{CCOGLES::GL_ONE_, CCOGLES::GL_ONE_MINUS_SRC_ALPHA_};
// Keeps the destination whole, so a black or fully transparent source changes nothing.
inline constexpr CCBlendFunc CCBlendFunc::Additive{CCOGLES::GL_SRC_ALPHA_, CCOGLES::GL_ONE_};
inline constexpr CCBlendFunc CCBlendFunc::NonPremultiplied{CCOGLES::GL_SRC_ALPHA_, CCOGLES::GL_ONE_MINUS_SRC_ALPHA_};
inline constexpr CCBlendFunc CCBlendFunc::Opaque{CCOGLES::GL_ONE_, CCOGLES::GL_ZERO_};

}  // namespace RQAction
