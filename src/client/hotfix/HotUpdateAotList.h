#pragma once

#include <string>
#include <vector>

namespace RQFrame {

/// The libraries that are compiled into the client. Each has a metadata block of its name in "hotfixdll.quab".
struct HotUpdateAotList {
  static inline std::vector<std::string> AOTAssemblies = {
      "Runtime.Core.dll",     "Runtime.System.dll", "Runtime.Extensions.dll", "Engine.Core.dll",
      "Skeleton.Runtime.dll", "Engine.Bundles.dll", "Source.Runtime.dll",
  };
};

}  // namespace RQFrame
