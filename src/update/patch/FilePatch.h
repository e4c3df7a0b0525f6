#pragma once

#include <string>
#include <vector>

namespace RQFrame {

struct FilePatch {
  /// Patches one file on disk; `args` holds the paths of the old file, the new file and the patch. Any thread.
  /// A failure is only logged, and leaves what was written of the new file: check its CRC.
  static void Patch(const std::vector<std::string>& args, bool copyZipComment);
};

}  // namespace RQFrame
