#include "foundation/collections/CollectionUtils.h"

#include "base/reflection/Module.h"
#include "base/reflection/Type.h"

namespace RQFrame {
namespace {

bool HasBaseNamed(const Type& type, const std::string& fullName) {
  for (const Type* base = type.Base(); base; base = base->Base()) {
    if (base->FullName() == fullName) return true;
  }
  return false;
}

}  // namespace

std::optional<std::vector<const Type*>> CollectionUtils::GetAssemblyAllType(const Module* assembly, const Type& cType) {
  if (!assembly) return std::nullopt;
  // A module lists each type once, and only a class has a base.
  std::vector<const Type*> types = assembly->Types();
  std::erase_if(types, [&](const Type* type) { return !type->IsPublic() || !HasBaseNamed(*type, cType.FullName()); });
  return types;
}

}  // namespace RQFrame
