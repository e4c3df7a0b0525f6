#pragma once

#include <cstdint>
#include <memory>

#include "base/containers/Bytes.h"

namespace Engine {

/// Receives the body of an `HttpRequest`'s answer, on the main thread. The request calls it in the order below; the
/// answer's code and headers can be read from the first call on. An exception fails the request with its message.
class DownloadHandler {
 public:
  virtual ~DownloadHandler() = default;

  /// Not called for an answer that states no length.
  virtual void ReceiveContentLengthHeader(uint64_t /*content_length*/) {}
  /// The next chunk. False breaks the transfer off.
  virtual bool ReceiveData(ByteView data) = 0;
  /// The body has arrived whole.
  virtual void CompleteContent() {}

  /// How much of the body has arrived, from 0 to 1.
  virtual float GetProgress() const { return 0.0f; }
  /// The body, if this handler keeps it in memory. It is shared, not copied.
  virtual std::shared_ptr<Bytes> Data() const { return nullptr; }

  /// Lets go of what the handler holds open. May be called more than once.
  virtual void Dispose() {}
};

/// Keeps the body in memory.
class BufferDownloadHandler : public DownloadHandler {
 public:
  void ReceiveContentLengthHeader(uint64_t content_length) override;
  bool ReceiveData(ByteView data) override;
  void CompleteContent() override { complete_ = true; }
  float GetProgress() const override;
  std::shared_ptr<Bytes> Data() const override { return data_; }

 private:
  std::shared_ptr<Bytes> data_ = std::make_shared<Bytes>();
  uint64_t announced_ = 0;
  bool complete_ = false;
};

}  // namespace Engine
