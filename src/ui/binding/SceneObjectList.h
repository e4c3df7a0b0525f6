#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Scene.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// The objects that a template names for its script, so that the script need not search the tree for them.
class SceneObjectList : public Component {
 public:
  /// Entries may be null or destroyed.
  std::vector<Handle<SceneObject>> SceneObjectLst;

  /// The first live entry of exactly that name; else null.
  Handle<SceneObject> Find(std::string_view name) const;

  /// That entry's component; null when it has none, whatever later entries have.
  template <class T>
  Handle<T> Find(std::string_view name) const {
    const auto found = Find(name);
    return found ? found->GetComponent<T>() : nullptr;
  }

  ValueList toArrayList() const { return ValueList(SceneObjectLst.begin(), SceneObjectLst.end()); }
};

}  // namespace RQFrame
