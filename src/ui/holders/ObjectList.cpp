/*
 * Finds kept objects by name with a linear scan, and checks their type on request.
 */
#include "ui/holders/ObjectList.h"

#include "base/reflection/Register.h"
#include "engine/EngineLog.h"

namespace RQFrame {

RQ_CLASS(ObjectList, Component).Field("ObjectLst", &ObjectList::ObjectLst);
RQ_CLASS(ObjectArray, Component).Field("array", &ObjectArray::array);

Handle<EngineObject> ObjectList::Find(std::string_view name) const {
  // The handle is tested first, since a destroyed or unset entry has no name to read.
  const auto found = std::ranges::find_if(ObjectLst, [&](const auto& entry) { return entry && entry->Name() == name; });
  if (found != ObjectLst.end()) return *found;
  EngineLog::Error("not find asset in ObjectList: " + std::string(name));
  return nullptr;
}

Handle<EngineObject> ObjectList::Get(std::string_view name, const Type& type) const {
  const auto found = Find(name);
  // A missing name has been logged by `Find` already, so null passes through without a second
  // error. If the first match has the wrong type, later entries of that name are not tried.
  if (!found || found->IsA(type)) return found;
  EngineLog::Error("can not convert to asset type: " + type.Name());
  EngineLog::Error("asset obj is: " + found->ToString());
  return nullptr;
}

}  // namespace RQFrame
