#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Finds script classes by name, in the framework or in the game's module. Main thread only.
struct RQBehaviourClassTool {
  /// The class of that full name in the first module that has one; else null and a log line. Every answer is kept for
  /// good, so a name that is asked for before its module has been loaded is never found.
  static const Type* GetTypeByName(const std::string& fullName);

  /// The object's component of that class, added if need be, and initialised. Null for an unknown class.
  static Handle<Component> AddScriptBehaviourUIPanel(Handle<SceneObject> object, const std::string& className);
  /// The same with the class named after the object: "ShopBehaviour" for "Shop".
  static Handle<Component> AddScriptBehaviourUIPanel(Handle<SceneObject> object);
};

}  // namespace RQFrame
