#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/values/Json.h"

// What can be said about content's JSON without knowing any class.

namespace Engine {

/// Comments are allowed. Throws `FormatError` for bad syntax, a repeated key or absurd nesting.
Json ParseContentJson(std::string_view text);

/// The name of an asset as content writes it: "@Logo" beside the file itself, "@ui/common.quab/Logo" in a bundle,
/// "@builtin/Prefabs/StageObject" among the built-in resources, "@engine/Cube" in the engine's code.
struct ContentReference {
  static constexpr std::string_view kBuiltIn = "builtin";
  static constexpr std::string_view kEngine = "engine";

  /// Empty for an asset beside the file.
  std::string Bundle;
  std::string Name;

  /// Nothing for text that does not begin with a single "@".
  static std::optional<ContentReference> Parse(std::string_view text);
  static std::vector<ContentReference> AllIn(const Json& json);
};

}  // namespace Engine
