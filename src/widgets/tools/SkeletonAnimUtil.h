#pragma once

#include <string>
#include <string_view>

#include "base/values/Json.h"
#include "engine/ui/skeleton/SkeletonGraphic.h"
#include "foundation/Vocabulary.h"
#include "ui/holders/Msg.h"

namespace RQFrame {

/// A developer's tools: they read and edit the package's language files, and check a skeleton for missing data. Each
/// call reads the whole file and tells the engine's log what it does. Main thread only.
///
/// The file of a language `type`, such as "EN", is plain JSON under the hashed name of "LEN.json". A key has a segment
/// for each level: "shop.title". A missing file is a `FileNotFoundError`, and one that is not JSON a `FormatError`.
struct SkeletonAnimUtil {
  /// The package's folder, directly followed by the name.
  static std::string GetHttpPathFromExternalOrInternal(std::string_view fileName);

  static Json GetJsonData(std::string_view type);
  /// Empty for a key of one segment. `KeyNotFoundError` for a segment that the file does not have.
  static std::string getText(std::string_view key, std::string_view type);
  /// Sets a text, adding the levels that are missing. A key of one segment, or one that leads through a value, leaves
  /// the file as it is; only then is `callback` called, with the last segment as its `id`.
  static void setText(std::string_view key, std::string_view value, std::string_view type,
                      const Delegate<void(const Msg&)>& callback = nullptr);
  /// Replaces a file by the JSON, indented and with every script left readable.
  static void ToFormatjson(std::string_view json, const std::string& savePath);

  /// Whether the graphic, its skeleton, or any or all of the skeleton's atlases are missing.
  static bool CheckAnimNull(Handle<SkeletonGraphic> graphic);
};

}  // namespace RQFrame
