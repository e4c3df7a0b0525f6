#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Scene.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Finds nodes as a player would: only those that are active, and that no canvas group has faded out. Main thread only.
///
/// A path is names joined by "/", each lying anywhere below the one before: "Shop/Buy". A copy of a template goes by
/// the template's name.
struct ShownNodes {
  static bool IsShown(std::string_view path);

  /// The middle of the first such node, in the order of the scene, that a finger would reach there. Nothing while all
  /// of them are covered, off the screen or deaf.
  static std::optional<Vector2> ReachablePoint(std::string_view path);
};

}  // namespace RQFrame
