/*
 * Performs whole-file and folder operations on top of `std::filesystem` and turns error codes into
 * exceptions through `ThrowFileError`, which `FileStream` uses too. The existence checks swallow
 * errors and double as the filters for listing. Content is read through `FileStream`, and copies
 * are written through `ReplacingFile`, so an unfinished copy does not show under the target's
 * name.
 */
#include "base/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "base/Errors.h"
#include "base/io/ReplacingFile.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> List(const fs::path& folder, Depth depth, bool (*wanted)(const fs::path&)) {
  std::vector<std::string> paths;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    // The flag comes back on with each step, so it is cleared for every entry.
    if (depth == Depth::TopOnly) entry.disable_recursion_pending();
    if (wanted(entry->path())) paths.push_back(entry->path());
  }
  // An error also ends the loop, so a partly read folder gives an exception and not a shorter
  // list.
  if (error) ThrowFileError("list", folder, error);
  std::ranges::sort(paths);
  return paths;
}

DateTime TimeOf(const fs::path& path, unsigned wanted) {
  struct statx status{};
  if (statx(AT_FDCWD, path.c_str(), 0, wanted | STATX_MTIME, &status) != 0) {
    ThrowFileError("examine", path, {errno, std::generic_category()});
  }
  // The creation time is taken only when it was asked for and the file system supplied it.
  const statx_timestamp time = status.stx_mask & wanted & STATX_BTIME ? status.stx_btime : status.stx_mtime;
  // Ticks are 100 ns long: 1,999 ns count as 19.
  return DateTime::UnixEpoch() + TimeSpan(time.tv_sec * TimeSpan::TicksPerSecond + time.tv_nsec / 100);
}

}  // namespace

// A path whose status cannot be read counts as missing. Links are followed, and whatever is not a
// folder, such as a device, counts as a file.
bool FileExists(const fs::path& path) {
  std::error_code ignored;
  const fs::file_status status = fs::status(path, ignored);
  return fs::exists(status) && !fs::is_directory(status);
}

bool FolderExists(const fs::path& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

Bytes ReadFile(const fs::path& path) { return FileStream(path).ReadToEnd(); }

std::string ReadFileText(const fs::path& path) { return std::string(AsText(ReadFile(path))); }

int64_t FileLength(const fs::path& path) {
  std::error_code error;
  const uintmax_t length = fs::file_size(path, error);
  if (error) ThrowFileError("measure", path, error);
  return static_cast<int64_t>(length);
}

DateTime CreationTime(const fs::path& path) { return TimeOf(path, STATX_BTIME); }
DateTime LastWriteTime(const fs::path& path) { return TimeOf(path, STATX_MTIME); }

void CreateFolder(const fs::path& path) {
  std::error_code error;
  if (!path.empty()) fs::create_directories(path, error);
  if (error) ThrowFileError("create", path, error);
}

void DeleteFile(const fs::path& path) {
  std::error_code error;
  if (FileExists(path)) fs::remove(path, error);
  if (error) ThrowFileError("delete", path, error);
}

void DeleteFolder(const fs::path& path) {
  std::error_code error;
  if (FolderExists(path)) fs::remove_all(path, error);
  if (error) ThrowFileError("delete", path, error);
}

void MoveFile(const fs::path& from, const fs::path& to) {
  if (!FileExists(from)) ThrowFileError("move", from, std::make_error_code(std::errc::no_such_file_or_directory));
  // `rename` would silently replace an existing file, so this is checked first.
  if (FileExists(to)) ThrowFileError("move to", to, std::make_error_code(std::errc::file_exists));
  std::error_code error;
  fs::rename(from, to, error);
  if (error == std::errc::cross_device_link) {
    // `rename` cannot cross file systems. The source goes only after `CopyFile` has committed, so
    // a failed copy leaves it in place.
    CopyFile(from, to);
    DeleteFile(from);
  } else if (error) {
    ThrowFileError("move to", to, error);
  }
}

void MoveFileOver(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  if (error) ThrowFileError("replace", to, error);
}

void CopyFile(const fs::path& from, const fs::path& to) {
  // Opened first, so that a missing source throws before anything is created beside the target.
  FileStream source(from);
  ReplacingFile copy(to);
  source.CopyTo(copy);
  copy.Commit();
}

std::vector<std::string> ListFiles(const fs::path& folder, Depth depth) { return List(folder, depth, FileExists); }
std::vector<std::string> ListFolders(const fs::path& folder, Depth depth) { return List(folder, depth, FolderExists); }

void ThrowFileError(std::string_view verb, const fs::path& path, std::error_code reason) {
  const std::string message = "Could not " + std::string(verb) + " " + path.string() + ": " + reason.message();
  if (reason == std::errc::no_such_file_or_directory) throw FileNotFoundError(message);
  // `std::errc` has no name for an exceeded quota, hence the raw `EDQUOT`.
  if (reason == std::errc::no_space_on_device || reason == std::errc::file_too_large || reason.value() == EDQUOT) {
    throw DiskFullError(message);
  }
  throw IOError(message);
}

}  // namespace Engine
