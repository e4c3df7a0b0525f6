#pragma once

#include <type_traits>

#include "engine/EngineLog.h"
#include "engine/ui/Running.h"
#include "engine/ui/events/EventHandlers.h"

namespace Engine {

/// Delivers events: `ExecuteEvents::Execute(object, &IPointerClickHandler::OnPointerClick, event)`. An exception that
/// leaves a handler goes to the engine's log. A null or destroyed object has no handlers.
struct ExecuteEvents {
  /// Calls the object's own handlers, and never those above it. Gives whether it had any.
  template <class Handler, class Data>
  static bool Execute(Handle<SceneObject> object, void (Handler::*method)(const Data&),
                      const std::type_identity_t<Data>& event) {
    if (!object) return false;
    // Listed first: a handler that closes its dialog must not silence the others on the same button.
    std::vector<Handle<Handler>> handlers;
    for (const auto& component : object->Components()) {
      if (!component->IsActiveAndEnabled()) continue;
      if (const auto handler = Handle<Component>(component).template As<Handler>()) handlers.push_back(handler);
    }
    for (const auto& handler : handlers) {
      if (handler) Guarded([&] { (handler.Get()->*method)(event); });
    }
    return !handlers.empty();
  }

  /// The first object, from this one upwards, with a running `Handler`; else null.
  template <class Handler>
  static Handle<SceneObject> FindHandler(Handle<SceneObject> object) {
    for (auto node = object ? object->GetTransform() : nullptr; node; node = node->Parent()) {
      if (FindRunning<Handler>(*node->GetSceneObject())) return node->GetSceneObject();
    }
    return nullptr;
  }

  /// Executes on that object, and gives it.
  template <class Handler, class Data>
  static Handle<SceneObject> ExecuteUpwards(Handle<SceneObject> object, void (Handler::*method)(const Data&),
                                            const std::type_identity_t<Data>& event) {
    const auto target = FindHandler<Handler>(object);
    Execute(target, method, event);
    return target;
  }
};

}  // namespace Engine
