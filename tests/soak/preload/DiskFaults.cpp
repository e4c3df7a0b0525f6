// A library for LD_PRELOAD. It writes a journal of what the process does to the files below one folder, and at a chosen
// line of that journal it kills the process or fills the disk. `Testing::Fault` sets its variables:
//
//   RQ_FAULT_FOLDER, RQ_FAULT_JOURNAL  what is watched, and the journal's file
//   RQ_FAULT_EFFECT                    "kill", "fail" (one call finds no room) or "fill" (no later one does either)
//   RQ_FAULT_FROM, _MATCH, _SKIP       from the first line like FROM on, SKIP lines like MATCH pass and the next is hit
//
// A line is a verb and a path. A file's first write is "write", and later ones are "more". "HIT" follows the hit line.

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
#include <set>
#include <string>

namespace {

std::string Setting(const std::string& name) {
  const char* value = std::getenv(("RQ_FAULT_" + name).c_str());
  return value ? value : "";
}

std::string PathOf(int descriptor) {
  char path[PATH_MAX];
  const ssize_t size = readlink(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), path, sizeof path);
  return size > 0 ? std::string(path, size) : "";
}

bool IsLike(const std::string& line, const std::string& pattern) {
  return fnmatch(pattern.c_str(), line.c_str(), 0) == 0;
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
    if (!path.starts_with(folder_)) return call();
    const std::scoped_lock lock(mutex_);
    if (verb == "open") unwritten_.insert(path);
    if (verb == "write" && !unwritten_.erase(path)) verb = "more";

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
  void Note(std::string line) const {
    line += '\n';
    syscall(SYS_write, journal_, line.data(), line.size());
  }

  bool NoteAndAim(const std::string& line) {
    Note(line);
    is_armed_ = is_armed_ || IsLike(line, from_);
    return is_armed_ && IsLike(line, match_) && skip_-- == 0;
  }

  void Strike(const auto& tear) {
    Note("HIT");
    tear();
    if (effect_ == "kill") kill(getpid(), SIGKILL);
    is_full_ = effect_ == "fill";
  }

  const std::string folder_ = Setting("FOLDER");
  const std::string effect_ = Setting("EFFECT");
  const std::string from_ = Setting("FROM");
  const std::string match_ = Setting("MATCH");
  const long journal_ =
      syscall(SYS_openat, AT_FDCWD, Setting("JOURNAL").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);

  std::mutex mutex_;
  std::set<std::string> unwritten_;
  long skip_ = std::atol(Setting("SKIP").c_str());
  bool is_armed_ = false;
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
