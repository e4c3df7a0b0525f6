#include "foundation/scene/RQRegistBehaviour.h"

#include "base/reflection/Register.h"
#include "foundation/binding/ObjectRegistor.h"

namespace RQFrame {

RQ_CLASS(RQRegistBehaviour, RQBehaviour);

void RQRegistBehaviour::OnCreated() {
  RQBehaviour::OnCreated();
  RegisterToObjectRegistor();
}

void RQRegistBehaviour::OnDestroyed() {
  UnRegisterFromObjectRegistor();
  RQBehaviour::OnDestroyed();
}

void RQRegistBehaviour::RegisterToObjectRegistor() {
  const auto registry = ObjectRegistor::CommandRegistryFor(*this);
  if (!registry) return;
  registerState = true;
  registry->AddInstance(*this);
}

void RQRegistBehaviour::UnRegisterFromObjectRegistor() {
  const auto registry = registerState ? ObjectRegistor::CommandRegistryFor(*this) : nullptr;
  if (!registry) return;
  registerState = false;
  registry->RemoveInstance(*this);
}

}  // namespace RQFrame
