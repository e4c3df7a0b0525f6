#include "base/io/ReplacingFile.h"

#include <unistd.h>

#include <atomic>
#include <string>

#include "base/io/Files.h"

namespace Engine {
namespace {

/// In the target's folder, since a rename cannot cross file systems; and unique, so that two writers never mix.
std::filesystem::path PathAside(const std::filesystem::path& target) {
  static std::atomic<unsigned> serial = 0;
  return target.parent_path() / ("." + std::to_string(getpid()) + "-" + std::to_string(++serial) + ".partial");
}

}  // namespace

ReplacingFile::ReplacingFile(std::filesystem::path target)
    : FileStream(PathAside(target), FileMode::Create), target_(std::move(target)) {}

ReplacingFile::~ReplacingFile() {
  if (!committed_) unlink(Path().c_str());
}

void ReplacingFile::Commit() {
  Sync();
  Close();
  MoveFileOver(Path(), target_);
  committed_ = true;
}

void ReplaceFile(const std::filesystem::path& path, ByteView bytes) {
  ReplacingFile file(path);
  file.Write(bytes);
  file.Commit();
}

}  // namespace Engine
