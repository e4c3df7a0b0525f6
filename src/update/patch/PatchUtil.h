#pragma once

#include <string>

namespace RQFrame {

/// The file names of an incremental resource package.
struct PatchUtil {
  /// Added to a file's name: its patch, and the patched result. Both lie beside it.
  static inline const std::string Const_String_DIFF = "_b";
  static inline const std::string Const_String_NEW = "_n";

  /// A marker file.
  static inline const std::string Const_String_REBOOT = "reboot";
  /// The list of the files to patch.
  static inline const std::string Const_String_DIFFFILE = "blist";
};

}  // namespace RQFrame
