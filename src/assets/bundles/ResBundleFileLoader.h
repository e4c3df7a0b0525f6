#pragma once

#include <string>

#include "engine/app/Application.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Where the package keeps its bundle files.
struct ResBundleFileLoader {
  /// The folder of the running platform's bundles, ending in "/". Set by the asset service's start-up.
  static inline std::string ResbundleFilesRootPath;

  static std::string GetFilesRelativePath() { return Application::StreamingAssetsPath(); }
};

}  // namespace RQFrame
