#pragma once

#include <memory>

#include "base/objects/Handle.h"

namespace Engine {

/// Destroys a scene object, a component or an asset at the end of the frame in which `delay` (scaled seconds) has
/// passed. Null and destroyed objects are ignored, here and in `DestroyNow`.
void Destroy(Handle<EngineObject> object, float delay = 0.0f);

/// Destroys it inside the call, even from one of its own methods: its memory stays until the end of the frame.
void DestroyNow(Handle<EngineObject> object);

/// The engine's side of destruction.
class Destruction {
  friend class Component;
  friend class FrameLoop;
  friend class SceneObject;

  static void KeepUntilEndOfFrame(std::shared_ptr<Object> destroyed);
  /// Destroys what is due, and frees what has been destroyed.
  static void EndFrame();
};

}  // namespace Engine
