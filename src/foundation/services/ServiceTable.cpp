#include "foundation/services/ServiceTable.h"

#include "base/reflection/Type.h"

namespace RQFrame {

void ServiceTable::Add(const Type& type, IService* service) {
  if (!service) throw ArgumentNullError("service");
  Object* object = Cast<Object>(service);
  const auto owner = object ? object->weak_from_this().lock() : nullptr;
  if (!owner) throw ArgumentError("a service must be an object that comes from New()");
  if (!services_.try_emplace(&type, owner, service).second) {
    throw ArgumentError("a service is already registered under " + type.FullName());
  }
}

IService* ServiceTable::Find(const Type& type) const {
  const auto found = services_.find(&type);
  return found == services_.end() ? nullptr : found->second.get();
}

}  // namespace RQFrame
