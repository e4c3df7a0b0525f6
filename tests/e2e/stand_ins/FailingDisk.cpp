// Preloaded into a client, this makes its storage fail at an exact point. It watches the writes and renames below the
// asset root and the download folder, as the texts "write PATH" and "rename FROM TO".
//
//   DISK_CUE     a shell pattern for such a text
//   DISK_SKIPS   how many that match go by unharmed
//   DISK_FAULT   "kill" ends the process at the cue; otherwise the disk is full from the cue on

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::atomic<int> matches = 0;
std::atomic<bool> is_full = false;

bool Fails(const std::string& event) {
  if (event.find("/Assets/") == event.npos && event.find("/ResUpdateCache/") == event.npos) return false;
  if (fnmatch(std::getenv("DISK_CUE"), event.c_str(), 0) == 0 && matches++ == std::atoi(std::getenv("DISK_SKIPS"))) {
    if (std::getenv("DISK_FAULT") == std::string("kill")) std::raise(SIGKILL);
    is_full = true;
  }
  if (!is_full) return false;
  errno = ENOSPC;
  return true;
}

std::string PathOf(int descriptor) {
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), ignored);
}

}  // namespace

extern "C" ssize_t write(int descriptor, const void* bytes, size_t count) {
  const bool fails = descriptor > STDERR_FILENO && Fails("write " + PathOf(descriptor));
  return fails ? -1 : syscall(SYS_write, descriptor, bytes, count);
}

extern "C" int rename(const char* from, const char* to) noexcept {
  return Fails(std::string("rename ") + from + " " + to) ? -1 : renameat(AT_FDCWD, from, AT_FDCWD, to);
}
