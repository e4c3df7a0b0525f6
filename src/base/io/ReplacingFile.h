#pragma once

#include <filesystem>

#include "base/io/FileStream.h"

namespace Engine {

/// The new content of a kept file. It is written aside and takes the file's place in one step, so that a reader, or
/// the next run after a crash, finds all of the old content or all of the new. Without `Commit` nothing changes.
class ReplacingFile : public FileStream {
 public:
  /// The folder of `target` must exist.
  explicit ReplacingFile(std::filesystem::path target);
  ~ReplacingFile() override;

  /// Syncs, closes and renames. Throws `IOError`, leaving the old file.
  void Commit();

 private:
  std::filesystem::path target_;
  bool committed_ = false;
};

/// Makes `bytes` the file's whole content through a `ReplacingFile`.
void ReplaceFile(const std::filesystem::path& path, ByteView bytes);
inline void ReplaceFile(const std::filesystem::path& path, std::string_view text) { ReplaceFile(path, AsBytes(text)); }

}  // namespace Engine
