#pragma once

#include "ui/popups/PopLayout.h"

namespace RQFrame {

/// A pop-up that opens and closes with the built-in clips, unless its content brings an `Animation` of its own. It is
/// made modal and for the stage; give it its template with `init` or `setContent`.
class AnimatedPopLayout : public PopLayout {
 public:
  /// The scaled seconds that the pop-up stays in its stack after `Dispose`. Attaching the built-in clips sets it.
  float DisposeDelay = 0.0f;

  AnimatedPopLayout() : PopLayout(true, false) {}

  void NotifyLoaded() override;

  /// Starts the closing effect and goes after `DisposeDelay`; or at once, while the content is not active.
  void Dispose() override;
  void DisposeImmediate() { PopLayout::Dispose(); }

  /// Replaces what starts the closing effect. Call it once the content has loaded.
  void SetDisposeAnimateDelegate(Action callback) { dispose_animation_ = std::move(callback); }

 private:
  void AttachClips();
  void PlayDisposeAnimate();
  /// What can wait out the delay; null when nothing can.
  Handle<Component> DelayHost() const;
  Steps delayDispose();

  Action dispose_animation_;
};

}  // namespace RQFrame
