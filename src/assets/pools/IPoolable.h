#pragma once

#include "engine/scene/Component.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// For a template's component whose copies want to hear what `SceneObjectPoolManager` does with them.
class IPoolable {
 public:
  virtual ~IPoolable() = default;

  /// The copy has been made from `spawner`, and is inactive.
  virtual void OnPooledAlloc(Handle<Component> spawner) = 0;
  /// It has been activated.
  virtual void OnPooledGet() = 0;
  /// It is about to be deactivated.
  virtual void OnPooledRelease() = 0;
};

/// For the game's own pools; the framework neither implements nor calls it.
class IPoolableBehaviour {
 public:
  virtual ~IPoolableBehaviour() = default;

  virtual int ReleaseFrame() const = 0;
  virtual void OnPooledGet() = 0;
  virtual void OnPooledRelease() = 0;
};

}  // namespace RQFrame
