#pragma once

#include <optional>

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// An unseen image that can make the canvas on its object blink. It leaves the object as it found it.
class CanvasTesterImage : public Image {
 public:
  /// On, off, on, off, on, over the next five frames. Does nothing during a blink.
  void startTipsAnim();

 protected:
  void OnAttached() override;
  void OnCreated() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  /// The canvas group during a blink.
  struct Borrowed {
    Handle<CanvasGroup> Group;
    float OwnAlpha;
    float ShownAlpha;
  };

  Handle<CanvasGroup> RequireGroup();
  void ShowAlpha(float alpha);
  void GiveAlphaBack();

  int blink_step_ = 0;
  std::optional<Borrowed> borrowed_;
  Handle<CanvasGroup> added_group_;
  Handle<CanvasRenderer> added_renderer_;
};

}  // namespace RQFrame
