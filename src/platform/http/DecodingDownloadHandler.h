#pragma once

#include <functional>
#include <memory>

#include "platform/http/HttpRequest.h"

namespace Engine {

/// Keeps the body, and makes a `T` of it once it is whole. A decoder that throws fails the request.
template <class T>
class DecodingDownloadHandler final : public BufferDownloadHandler {
 public:
  using Decoder = std::function<std::shared_ptr<T>(ByteView body)>;

  explicit DecodingDownloadHandler(Decoder decode) : decode_(std::move(decode)) {}

  /// What the request's handler decoded; null when it has another kind of handler, or has not succeeded.
  static std::shared_ptr<T> ContentOf(const HttpRequest& request) {
    const auto* handler = dynamic_cast<const DecodingDownloadHandler*>(request.Receiver.get());
    return handler ? handler->content_ : nullptr;
  }

  void CompleteContent() override {
    BufferDownloadHandler::CompleteContent();
    content_ = decode_(*Data());
  }

 private:
  Decoder decode_;
  std::shared_ptr<T> content_;
};

}  // namespace Engine
