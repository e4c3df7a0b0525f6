#pragma once

#include <string>
#include <vector>

#include "foundation/Vocabulary.h"

namespace RQFrame {

/// The files that an incremental package patches. Entry i of each list is about the same file.
struct PatchList {
  using Texts = std::vector<std::string>;

  /// Below the root, and in full.
  Texts RelativePaths;
  Texts OldFiles;
  /// Beside each old file: its patch, and the patched result.
  Texts Patches;
  Texts NewFiles;
  Texts OldCrcs;
  Texts NewCrcs;

  /// Reads lines of "PATH|OLD CRC|NEW CRC", and skips empty ones. Throws `FormatError` for a line that is short of a
  /// field, and for a path that does not lie below `root` or that another line uses too.
  static PatchList Parse(const Texts& lines, const std::string& root);

  /// Puts each result in its old file's place, in one step, and deletes its patch. Throws `IOError`.
  void ReplaceOldFiles() const;
  /// Deletes what there is of the patches and the results. Throws `IOError`.
  void DeleteWorkFiles() const;
};

}  // namespace RQFrame
