#include "base/io/ReplacingFile.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <mutex>
#include <set>
#include <string>

#include "base/ProcessWide.h"
#include "base/io/Files.h"
#include "base/text/NumberText.h"

namespace Engine {
namespace {

constexpr char kAsideExtension[] = ".partial";

/// Whether this is the name of a file that was being written aside by a process that has gone.
bool IsOrphan(const std::string& name) {
  if (!name.starts_with('.') || !name.ends_with(kAsideExtension)) return false;
  const pid_t writer = TryParse<pid_t>(name.substr(1, name.find('-') - 1)).value_or(0);
  // This process has not written here yet, so its own id is that of an earlier one.
  return writer > 0 && (writer == getpid() || (kill(writer, 0) != 0 && errno == ESRCH));
}

/// A killed process leaves behind what it was writing aside. The next one to write into that folder clears it away.
void DeleteOrphansOnce(const std::filesystem::path& folder) {
  struct SweptFolders {
    std::mutex Mutex;
    std::set<std::filesystem::path> Paths;
  };
  std::error_code error;
  const std::filesystem::path real_folder = std::filesystem::canonical(folder.empty() ? "." : folder, error);
  SweptFolders& swept = ProcessWide<SweptFolders>();
  const std::scoped_lock lock(swept.Mutex);
  if (error || !swept.Paths.insert(real_folder).second) return;

  for (std::filesystem::directory_iterator entry(real_folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (IsOrphan(entry->path().filename())) unlink(entry->path().c_str());
  }
}

/// In the target's folder, since a rename cannot cross file systems; and unique, so that two writers never mix.
std::filesystem::path PathAside(const std::filesystem::path& target) {
  static std::atomic<unsigned> serial = 0;
  DeleteOrphansOnce(target.parent_path());
  return target.parent_path() / ("." + std::to_string(getpid()) + "-" + std::to_string(++serial) + kAsideExtension);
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
