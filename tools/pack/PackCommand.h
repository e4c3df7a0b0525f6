#pragma once

#include "tools/pack/Pack.h"

namespace RQTool {

/// `rqtool pack`: packs with the module and the key that belong to the tool's own build.
struct PackCommand {
  PackOptions Options;
  /// Empty for the build's own key, which is made on first use.
  std::filesystem::path KeyFile;
  bool WithoutModule = false;

  void Run();
};

}  // namespace RQTool
