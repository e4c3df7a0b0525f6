#pragma once

#include <cstdint>

#include "base/containers/Bytes.h"
#include "base/objects/Object.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

class IMessage {
 public:
  virtual ~IMessage() = default;
};

/// The answer to a request.
class IResponse : public IMessage {
 public:
  /// One of `ErrorCode`'s numbers.
  int32_t Error = 0;
  Bytes Message;
  int32_t RpcId = 0;
};

/// What a pending request gets in place of its answer when its session ends.
class ErrorResponse : public Object, public IResponse {};

}  // namespace RQFrame
