#pragma once

#include <cstdint>

#include "engine/scene/SceneObject.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// A component of an effect that is attached to something else.
class IAttachedEffectBehaviour {
 public:
  virtual ~IAttachedEffectBehaviour() = default;

  virtual bool BVisible() const = 0;
  virtual void SetBVisible(bool visible) = 0;
};

/// Marks content for `glLevel` and above: on creation it deactivates its object if the graphics level is lower.
class GraphicLevelBehaviour : public Component, public IAttachedEffectBehaviour {
 public:
  int32_t glLevel = 3;

  /// Only stored, for the game's code.
  bool BVisible() const override { return visible_; }
  void SetBVisible(bool visible) override { visible_ = visible; }

 protected:
  void OnCreated() override;

 private:
  bool visible_ = true;
};

}  // namespace RQFrame
