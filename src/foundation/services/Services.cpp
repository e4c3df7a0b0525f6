#include "foundation/services/Services.h"

#include <unordered_map>

#include "base/ProcessWide.h"
#include "base/reflection/Type.h"

namespace RQFrame {
namespace {

using Registry = std::unordered_map<const Type*, std::shared_ptr<IService>>;

}  // namespace

void Services::AddService(const Type& type, IService* service) {
  if (!service) throw ArgumentNullError("service");
  Object* object = Cast<Object>(service);
  const auto owner = object ? object->weak_from_this().lock() : nullptr;
  if (!owner) throw ArgumentError("a service must be an object that comes from New()");
  if (!ProcessWide<Registry>().try_emplace(&type, owner, service).second) {
    throw ArgumentError("a service is already registered under " + type.FullName());
  }
}

IService* Services::GetService(const Type& type) {
  const Registry& registry = ProcessWide<Registry>();
  const auto found = registry.find(&type);
  return found == registry.end() ? nullptr : found->second.get();
}

}  // namespace RQFrame
