#pragma once

#include "actions/model/CCActionInterval.h"
#include "base/objects/Handle.h"

namespace Engine {
class SpriteRenderer;
}

namespace RQAction {

/// Fades a sprite renderer between two alphas in 0..1, for as long as it exists. The node only carries the action.
class CCActionSpriteAlpha : public CopyableAs<CCActionSpriteAlpha, CCActionInterval> {
 public:
  CCActionSpriteAlpha(float duration, float from, float to, Handle<SpriteRenderer> renderer)
      : CopyableAs(duration), from_(from), to_(to), renderer_(renderer) {}

  virtual bool InitWithDuration(float duration) { return CCActionInterval::InitWithDuration(duration); }

  void Update(float time) override;

 protected:
  void InitFromArguments() override { InitWithDuration(Duration); }

 private:
  float from_;
  float to_;
  Handle<SpriteRenderer> renderer_;
};

}  // namespace RQAction
