#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/Vocabulary.h"

namespace RQFrame {

/// The address of a panel: its template, and the script class that is attached to it.
struct PanelDescriptor {
  PanelDescriptor(std::string_view path, std::string name, std::optional<std::string> behaviourName = std::nullopt);

  /// Reads "bundle|asset" or "bundle|asset|Script.Class". Without a "|" the asset name is empty, and the load fails.
  static PanelDescriptor Parse(std::string_view address);

  /// The bundle path, in lower case.
  std::string Path;
  std::string Name;
  /// The script's full class name. When it is absent or empty, `Name` followed by "Behaviour" is looked for.
  std::optional<std::string> BehaviourName;
};

}  // namespace RQFrame
