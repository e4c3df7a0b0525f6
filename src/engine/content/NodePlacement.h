#pragma once

#include <string_view>

#include "base/values/Json.h"

namespace Engine {

class SceneObject;
class ValueReader;

/// The keys by which a template's node says where it lies: "anchor", "pivot", "size", "at" and "margins", any of which
/// makes it a rectangle, and "position", "rotation" and "scale".
struct NodePlacement {
  static bool IsKey(std::string_view key);
  /// Applies them in that order, whatever their order in the node. `where` names the node in messages.
  static void Apply(const Json& node, SceneObject& object, ValueReader& reader, const std::string& where);
};

}  // namespace Engine
