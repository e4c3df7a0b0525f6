#pragma once

#include <array>
#include <optional>
#include <utility>

#include "engine/math/Random.h"

namespace Sample {

/// Decides each roll before the dice move, as a real game's server would.
struct Luck {
  using Faces = std::array<int, 3>;

  /// Set by a cheat, for one roll.
  static inline std::optional<Faces> Next;

  static Faces Draw() {
    const auto face = [] { return Engine::Random::Range(1, 7); };
    return std::exchange(Next, std::nullopt).value_or(Faces{face(), face(), face()});
  }
};

}  // namespace Sample
