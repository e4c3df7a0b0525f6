#include "foundation/services/ServiceBehaviour.h"

#include "base/reflection/Register.h"

namespace RQFrame {

RQ_CLASS(ServiceBehaviour, RQBehaviour);

Steps ServiceBehaviour::Initialize() {
  Initializing();
  co_yield BindService();
}

Steps ServiceBehaviour::BindService() { co_return; }

}  // namespace RQFrame
