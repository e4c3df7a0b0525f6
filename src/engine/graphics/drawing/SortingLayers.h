#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The names of the sorting layers, from the back: "Background", "Default", "Foreground", "UI", "Effect" and "Top". A
/// layer's id is its place in that order, counted from "Default", so ids compare as layers do.
struct SortingLayers {
  /// 0 for an unknown name.
  static int IdOf(std::string_view name);
  /// Empty for an unknown id.
  static std::string NameOf(int id);
};

}  // namespace Engine
