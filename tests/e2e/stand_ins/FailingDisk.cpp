// Preloaded into a client, this keeps a journal of what it does to its files, and at a chosen line of that journal it
// kills the process or fills the disk. The patterns are a shell's.
//
//   DISK_WATCHED   a pattern for the paths that count
//   DISK_JOURNAL   the journal's file, if it is wanted
//   DISK_FAULT     "kill", "fail" (one call finds no room) or "fill" (no later one does either)
//   DISK_CUE       a pattern for the line that is hit
//   DISK_SKIPS     how many that match go by unharmed
//   DISK_FROM      if given, a pattern for the line from which they are counted
//
// A line is a verb and a path, or "rename FROM TO". A file's first write is "write", and later ones are "more"; a write
// that is hit gets half done. The line "HIT" follows the one that was.

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace {

std::string Setting(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string PathOf(int descriptor) {
  char path[PATH_MAX];
  const ssize_t size = readlink(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), path, sizeof path);
  return size > 0 ? std::string(path, size) : "";
}

bool IsLike(const std::string& line, const std::string& pattern) {
  return fnmatch(pattern.c_str(), line.c_str(), FNM_EXTMATCH) == 0;
}

enum class Needs { Nothing, Room };

class Disk {
 public:
  /// Never destroyed, since the log is written to the very end.
  static Disk& Instance() {
    static Disk* disk = new Disk;
    return *disk;
  }

  /// Makes the system call, unless it is hit or the disk is full. `tear` does what a call that is hit gets done.
  long Call(std::string verb, const std::string& path, Needs needs, const auto& call, const auto& tear) {
    if (!IsLike(path, watched_)) return call();
    const std::scoped_lock lock(mutex_);
    if (verb == "open") UnwrittenSlot(path) = HashOf(path);
    if (verb == "write" && !TakeUnwritten(path)) verb = "more";

    const bool is_hit = NoteAndAim(verb + " " + path);
    if (is_hit) Strike(tear);
    if (needs == Needs::Nothing || !(is_hit || is_full_)) return call();
    errno = ENOSPC;
    return -1;
  }

  long Call(const char* verb, const std::string& path, Needs needs, const auto& call) {
    return Call(verb, path, needs, call, [] {});
  }

 private:
  static size_t HashOf(const std::string& path) { return std::hash<std::string>()(path); }
  size_t& UnwrittenSlot(const std::string& path) { return unwritten_[HashOf(path) % kSlots]; }

  bool TakeUnwritten(const std::string& path) {
    size_t& slot = UnwrittenSlot(path);
    if (slot != HashOf(path)) return false;
    slot = 0;
    return true;
  }

  void Note(std::string line) const {
    line += '\n';
    syscall(SYS_write, journal_, line.data(), line.size());
  }

  bool NoteAndAim(const std::string& line) {
    Note(line);
    is_armed_ = is_armed_ || IsLike(line, from_);
    return is_armed_ && IsLike(line, cue_) && skips_-- == 0;
  }

  void Strike(const auto& tear) {
    Note("HIT");
    tear();
    if (fault_ == "kill") kill(getpid(), SIGKILL);
    is_full_ = fault_ == "fill";
  }

  const std::string watched_ = Setting("DISK_WATCHED");
  const std::string fault_ = Setting("DISK_FAULT");
  const std::string from_ = Setting("DISK_FROM");
  const std::string cue_ = Setting("DISK_CUE");
  const long journal_ =
      syscall(SYS_openat, AT_FDCWD, Setting("DISK_JOURNAL").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);

  std::mutex mutex_;
  // The files that were opened and not yet written. Not a container: the thread sanitizer does not see a lock that is
  // taken inside `write`, and would take the container's allocations for races.
  static constexpr size_t kSlots = 1 << 16;
  size_t unwritten_[kSlots] = {};
  long skips_ = std::atol(Setting("DISK_SKIPS").c_str());
  bool is_armed_ = from_.empty();
  bool is_full_ = false;
};

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const int mode = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(rest, int) : 0;
  va_end(rest);
  return Disk::Instance().Call((flags & O_ACCMODE) == O_RDONLY ? "read" : "open", path,
                               flags & O_CREAT ? Needs::Room : Needs::Nothing,
                               [&] { return syscall(SYS_openat, AT_FDCWD, path, flags, mode); });
}

ssize_t write(int descriptor, const void* bytes, size_t size) {
  return Disk::Instance().Call(
      "write", PathOf(descriptor), Needs::Room, [&] { return syscall(SYS_write, descriptor, bytes, size); },
      [&] { syscall(SYS_write, descriptor, bytes, size / 2); });
}

// A file without its bytes takes no room, and can always be cut.
int ftruncate(int descriptor, off_t size) {
  return Disk::Instance().Call("resize", PathOf(descriptor), Needs::Nothing,
                               [&] { return syscall(SYS_ftruncate, descriptor, size); });
}

// What a killed process has written stays, so there is no need to wait for the real disk.
int fsync(int descriptor) {
  return Disk::Instance().Call("sync", PathOf(descriptor), Needs::Room, [] { return 0L; });
}

int mkdir(const char* path, mode_t mode) {
  return Disk::Instance().Call("mkdir", path, Needs::Room, [&] { return syscall(SYS_mkdirat, AT_FDCWD, path, mode); });
}

int rename(const char* from, const char* to) {
  return Disk::Instance().Call("rename", std::string(from) + " " + to, Needs::Room,
                               [&] { return syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0); });
}

int unlinkat(int folder, const char* name, int flags) {
  return Disk::Instance().Call("remove", folder == AT_FDCWD ? name : PathOf(folder) + "/" + name, Needs::Nothing,
                               [&] { return syscall(SYS_unlinkat, folder, name, flags); });
}

int remove(const char* path) {
  struct stat status{};
  return unlinkat(AT_FDCWD, path, lstat(path, &status) == 0 && S_ISDIR(status.st_mode) ? AT_REMOVEDIR : 0);
}

}  // extern "C"
