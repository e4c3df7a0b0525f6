/*
 * Wraps one POSIX file descriptor as a `Stream`. The constructor turns mode and access into `open`
 * flags; later operations act on the descriptor and the kernel's own file position. `Check` turns
 * a failed call into an exception that names the path. A descriptor of -1 marks a stream that was
 * closed or moved from.
 */
#include "base/io/FileStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "base/Errors.h"
#include "base/io/Files.h"

namespace Engine {
namespace {

int OpenFlags(FileMode mode, FileAccess access) {
  // Both tables are indexed by enum value, so their entries must stay in the order of `FileMode`
  // and `FileAccess`.
  constexpr int kByMode[] = {O_CREAT | O_EXCL, O_CREAT | O_TRUNC, 0, O_CREAT, O_TRUNC, O_CREAT};
  constexpr int kByAccess[] = {O_RDONLY, O_WRONLY, O_RDWR};
  return kByMode[static_cast<int>(mode)] | kByAccess[static_cast<int>(access)] | O_CLOEXEC;
}

}  // namespace

FileStream::FileStream(std::filesystem::path path, FileMode mode, FileAccess access)
    : path_(std::move(path)), access_(access) {
  if (access == FileAccess::Read && mode != FileMode::Open && mode != FileMode::OpenOrCreate) {
    throw ArgumentError("This file mode needs write access.");
  }
  // `open` would accept a folder for reading, and the failure would come only at the first read.
  if (FolderExists(path_)) ThrowFileError("open", path_, std::make_error_code(std::errc::is_a_directory));
  descriptor_ = static_cast<int>(Check(TEMP_FAILURE_RETRY(open(path_.c_str(), OpenFlags(mode, access), 0666)), "open"));
  if (mode == FileMode::Append) lseek(descriptor_, 0, SEEK_END);
}

FileStream::FileStream(FileStream&& other) noexcept
    : path_(std::move(other.path_)), access_(other.access_), descriptor_(std::exchange(other.descriptor_, -1)) {}

FileStream::~FileStream() {
  if (descriptor_ >= 0) close(descriptor_);
}

size_t FileStream::Read(std::span<uint8_t> buffer) {
  size_t done = 0;
  while (done < buffer.size()) {
    const int64_t size = Check(TEMP_FAILURE_RETRY(read(descriptor_, &buffer[done], buffer.size() - done)), "read");
    // A short `read` is not yet the end; only 0 is.
    if (size == 0) break;
    done += size;
  }
  return done;
}

void FileStream::Write(ByteView bytes) {
  while (!bytes.empty()) {
    bytes = bytes.subspan(Check(TEMP_FAILURE_RETRY(write(descriptor_, bytes.data(), bytes.size())), "write"));
  }
}

int64_t FileStream::Length() const {
  struct stat status{};
  Check(fstat(descriptor_, &status), "measure");
  return status.st_size;
}

int64_t FileStream::Position() const { return Check(lseek(descriptor_, 0, SEEK_CUR), "seek in"); }
void FileStream::SetPosition(int64_t position) { Check(lseek(descriptor_, position, SEEK_SET), "seek in"); }
void FileStream::SetLength(int64_t length) { Check(ftruncate(descriptor_, length), "resize"); }
void FileStream::Sync() { Check(fsync(descriptor_), "sync"); }

void FileStream::Close() {
  // The descriptor is forgotten before the result is checked, so a failed close is not repeated on
  // a number that may belong to another file by then.
  if (descriptor_ >= 0) Check(close(std::exchange(descriptor_, -1)), "close");
}

int64_t FileStream::Check(int64_t result, const char* verb) const {
  if (result < 0) ThrowFileError(verb, path_, {errno, std::generic_category()});
  return result;
}

}  // namespace Engine
