#pragma once

#include <utility>

#include "base/io/Stream.h"

namespace Engine {

/// A stream over bytes that it owns, which grow as it is written, up to 2 GiB. They stay available after `Close`.
class MemoryStream : public Stream {
 public:
  MemoryStream() = default;
  explicit MemoryStream(Bytes bytes) : bytes_(std::move(bytes)) {}

  bool CanRead() const override { return open_; }
  bool CanWrite() const override { return open_; }
  size_t Read(std::span<uint8_t> buffer) override;
  void Write(ByteView bytes) override;
  int64_t Length() const override { return static_cast<int64_t>(bytes_.size()); }
  int64_t Position() const override { return static_cast<int64_t>(position_); }
  void SetPosition(int64_t position) override;
  void SetLength(int64_t length) override;
  void Close() override { open_ = false; }

  const Bytes& Contents() const { return bytes_; }
  /// The same bytes, for changing them in place.
  std::span<uint8_t> Buffer() { return bytes_; }

  /// Moves the bytes out and leaves the stream empty.
  Bytes TakeContents();

 private:
  void RequireOpen() const;

  Bytes bytes_;
  size_t position_ = 0;
  bool open_ = true;
};

}  // namespace Engine
