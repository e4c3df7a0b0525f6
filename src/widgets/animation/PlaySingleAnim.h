#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Plays a state of the animator on its object, or else of the first one below, 0.2 scaled seconds after it is asked
/// to.
class PlaySingleAnim : public Component {
 public:
  std::string animName;

  /// Nothing happens without an animator, or on an inactive object.
  void PlayAnim(std::string name);
  void PlayAnim() { PlayAnim(animName); }

 protected:
  void OnCreated() override { animator_ = GetComponentInChildren<Animator>(); }

 private:
  Steps PlayLater(std::string name);

  Handle<Animator> animator_;
};

}  // namespace RQFrame
