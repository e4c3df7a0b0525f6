#include "foundation/binding/Cammand.h"

#include "foundation/binding/ReflectionCache.h"

namespace RQFrame {

Cammand CammandsExt::GetCammand(ICammandProvider& cmdProvider, std::string_view cmd) {
  Object* provider = Cast<Object>(&cmdProvider);
  if (!provider) return nullptr;

  for (const Member* method : ReflectionCache::Get(provider->GetClass()).CmdMembers()) {
    if (method->FindAnnotation<CmdAttribute>()->CmdName() != cmd) continue;
    if (!method->Parameters().empty() || method->ValueType().Kind() != TypeKind::Void) {
      throw ArgumentError(method->Name() + " cannot be a command: it takes parameters or gives a result");
    }
    return Bind(provider, [provider, method] { method->Call(provider); });
  }
  return nullptr;
}

}  // namespace RQFrame
