#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Scene.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// The assets and objects that a template keeps for the game's code, by name.
class ObjectList : public Component {
 public:
  /// The object keeps the assets that its template names here. One that code adds is held weakly.
  std::vector<Handle<EngineObject>> ObjectLst;

  /// The first live entry of exactly that name; else null, and an error line on the engine's console.
  Handle<EngineObject> Find(std::string_view name) const;

  /// The same, and likewise null and an error when that entry is not a `T`.
  template <class T>
  Handle<T> Get(std::string_view name) const {
    return Get(name, ClassOf<T>()).template As<T>();
  }

  ValueList toArrayList() const { return ValueList(ObjectLst.begin(), ObjectLst.end()); }

 private:
  Handle<EngineObject> Get(std::string_view name, const Type& type) const;
};

/// The same by position.
class ObjectArray : public Component {
 public:
  std::vector<Handle<EngineObject>> array;
};

}  // namespace RQFrame
