/*
 * Finds the provider and its command anew at each execution, so a provider that is set or
 * registered later serves the next click.
 */
#include "ui/binding/RQCammandBinder.h"

#include "base/reflection/Register.h"
#include "foundation/binding/ObjectRegistor.h"

namespace RQFrame {

RQ_CLASS(RQCammandBinder, RQBindingContext)
    .Field("cmdMemberName", &RQCammandBinder::cmdMemberName)
    .Property("Cammand", &RQCammandBinder::Cammand, &RQCammandBinder::SetCammand)
    .Transient()
    .Method("Execute", &RQCammandBinder::Execute);

RQ_CLASS(RQClickEvtBinder, RQCammandBinder);

std::shared_ptr<ICammandProvider> RQCammandBinder::CmdProvider() const {
  // An expired provider counts as none, and the registry is asked instead.
  if (auto provider = provider_.lock()) return provider;
  const auto registry = ObjectRegistor::CmdObjsResistor();
  return registry ? registry->GetInstance<ICammandProvider>(ModelType) : nullptr;
}

void RQCammandBinder::Execute() {
  // This holds the provider until the command returns, even if the command closes its owner.
  const auto provider = CmdProvider();
  if (!provider) return;
  if (const auto command = CammandsExt::GetCammand(*provider, cmdMemberName)) command();
}

}  // namespace RQFrame
