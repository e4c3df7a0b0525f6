#pragma once

#include <filesystem>

#include "base/io/Stream.h"

namespace Engine {

enum class FileMode {
  CreateNew,     ///< Fails when the file exists.
  Create,        ///< Empties a file that exists.
  Open,          ///< Fails when the file is missing.
  OpenOrCreate,  ///< Keeps what is there.
  Truncate,      ///< As `Open`, then empties the file.
  Append,        ///< As `OpenOrCreate`, starting at the end.
};

enum class FileAccess { Read, Write, ReadWrite };

/// An open file. Nothing is buffered: what was written is at once visible to other readers.
class FileStream : public Stream {
 public:
  /// Throws `FileNotFoundError` when the file or its folder is missing.
  explicit FileStream(std::filesystem::path path) : FileStream(std::move(path), FileMode::Open, FileAccess::Read) {}
  FileStream(std::filesystem::path path, FileMode mode, FileAccess access = FileAccess::ReadWrite);
  FileStream(FileStream&& other) noexcept;
  ~FileStream() override;

  bool CanRead() const override { return descriptor_ >= 0 && access_ != FileAccess::Write; }
  bool CanWrite() const override { return descriptor_ >= 0 && access_ != FileAccess::Read; }
  size_t Read(std::span<uint8_t> buffer) override;
  void Write(ByteView bytes) override;
  int64_t Length() const override;
  int64_t Position() const override;
  void SetPosition(int64_t position) override;
  void SetLength(int64_t length) override;
  void Close() override;

  /// Returns once what was written is on the disk.
  void Sync();

  const std::filesystem::path& Path() const { return path_; }

 private:
  /// Gives the result of a system call that succeeded.
  int64_t Check(int64_t result, const char* verb) const;

  std::filesystem::path path_;
  FileAccess access_;
  int descriptor_ = -1;
};

}  // namespace Engine
