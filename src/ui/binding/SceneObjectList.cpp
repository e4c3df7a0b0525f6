/*
 * Finds a scene object by exact name, scanning the list from the front and testing each handle
 * before reading its name.
 */
#include "ui/binding/SceneObjectList.h"

#include "base/reflection/Register.h"

namespace RQFrame {

RQ_CLASS(SceneObjectList, Component).Field("SceneObjectLst", &SceneObjectList::SceneObjectLst);

Handle<SceneObject> SceneObjectList::Find(std::string_view name) const {
  for (const auto& entry : SceneObjectLst) {
    if (entry && entry->Name() == name) return entry;
  }
  return nullptr;
}

}  // namespace RQFrame
