#pragma once

#include "engine/scene/Scene.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Runs callbacks, in order of addition, when its scene object is destroyed. One that throws ends the run.
class DestroyListener : public Component {
 public:
  /// One registration, to be taken back with `Dispose`.
  struct ListenerObj {
    Handle<DestroyListener> owner;
    Action action;

    /// Does nothing once the owner has been destroyed.
    void Dispose() const;
  };

  /// Registers `callback` with the object's listener, which is added when there is none.
  static ListenerObj ListenerDestroy(Handle<SceneObject> object, Action callback);

  /// Gives `callback` back, to be kept for its removal.
  Action AddDestroyListener(Action callback);
  /// Takes out the callback's most recent registration.
  void RemoveDestroyListener(const Action& callback) { on_destroy_.Remove(callback); }
  /// Takes out every callback that is bound to an object of that class.
  void ClearDelegateByTargetType(const Type& type);

 protected:
  void OnDestroyed() override { std::exchange(on_destroy_, {})(); }
  void OnDiscarded() override { OnDestroyed(); }

 private:
  Multicast<void()> on_destroy_;
};

}  // namespace RQFrame
