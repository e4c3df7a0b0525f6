#pragma once

#include <cstdint>
#include <memory>

#include "base/objects/Delegate.h"
#include "base/values/Value.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

class Session;

/// Receives the messages of sessions.
class IMessageDispatcher {
 public:
  virtual ~IMessageDispatcher() = default;
  virtual void Dispatch(const std::shared_ptr<Session>& session, uint16_t opcode, const Value& message) = 0;
};

using MsgCallBack = Delegate<void(int64_t session_id, uint16_t opcode, const Value& message)>;

/// Hands every message to one callback.
class MessageDispatcher : public Object, public IMessageDispatcher {
 public:
  MsgCallBack msgCallBack;

  void Dispatch(const std::shared_ptr<Session>& session, uint16_t opcode, const Value& message) override;
};

}  // namespace RQFrame
