#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/containers/Bytes.h"
#include "base/objects/Delegate.h"
#include "base/values/Json.h"
#include "foundation/Vocabulary.h"

namespace Engine {
class HttpRequest;
}

// What a request calls. Each may be null, and each runs on the main thread.

namespace RQFrame {

using HttpTextCallback = Delegate<void(const std::string& text)>;

/// The receiver may keep or change the body, which is not a copy. It is null when the request's download handler was
/// replaced by one that keeps none.
using HttpBytesCallback = Delegate<void(const std::shared_ptr<Bytes>& body)>;

/// What the body decoded to; null where the body would be.
template <class T>
using HttpAssetCallback = Delegate<void(const std::shared_ptr<T>& asset)>;

/// The text of an enciphered answer; absent where the body would be null.
using HttpAnswerCallback = Delegate<void(const std::optional<std::string>& text)>;

/// The value is JSON's null after a failure.
using HttpJsonCallback = Delegate<void(const Json& value)>;

/// Counts are in bytes, the speed in KiB per second.
using HttpProgressCallback = Delegate<void(int32_t downloaded_count, int32_t total_size, int32_t speed)>;

/// Gets the request's error text, or the message of an exception that another of its callbacks threw.
using HttpErrorCallback = Delegate<void(const std::optional<std::string>& error)>;

/// Sees the request of each attempt: before it is sent, or once it has finished.
using HttpHeaderCallback = Delegate<void(HttpRequest& request)>;

}  // namespace RQFrame
