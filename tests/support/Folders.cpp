/*
 * Makes a temporary folder at the first request, keeps it in a function's static object, and
 * removes it with its contents at normal process exit. The source and build folders come from
 * macros set at compile time.
 */
#include "support/Folders.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace Testing {
namespace {

class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "rqtest-XXXXXX";
    // mkdtemp overwrites the six X's in this buffer, so the path is known only afterwards.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    Path = pattern;
  }

  ~TemporaryFolder() {
    std::error_code ignored;
    if (getpid() == owner_) std::filesystem::remove_all(Path, ignored);
  }

  std::filesystem::path Path;

 private:
  pid_t owner_ = getpid();  // a forked child leaves the folder to its parent
};

}  // namespace

const std::filesystem::path& ScratchFolder() {
  static const TemporaryFolder folder;
  return folder.Path;
}

std::filesystem::path SourceFolder() { return RQ_SOURCE_FOLDER; }

std::filesystem::path BuildFolder() { return RQ_BUILD_FOLDER; }

}  // namespace Testing
