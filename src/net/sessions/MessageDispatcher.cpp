#include "net/sessions/MessageDispatcher.h"

#include "net/sessions/Session.h"

namespace RQFrame {

void MessageDispatcher::Dispatch(const std::shared_ptr<Session>& session, uint16_t opcode, const Value& message) {
  if (!session) throw ArgumentNullError("session");
  if (msgCallBack) msgCallBack(session->Id(), opcode, message);
}

}  // namespace RQFrame
