#pragma once

#include <limits>
#include <memory>

#include "engine/graphics/textures/RenderTexture.h"
#include "engine/ui/graphics/RawImage.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Takes a still picture of what all cameras see, and shows it on a canvas of its own, above a stage's panels and
/// beneath its pop-ups. Main thread only.
class StageScreenShotView : public Component {
 public:
  /// A new picture is taken only when the last one is older than this many unscaled seconds.
  float validInterval = 0.0f;

  /// Takes a picture. The first call also makes the picture's canvas, beside the canvas on `oriTr` and set up like it;
  /// a node without a canvas is an `ArgumentError`.
  void InitScreenShot(Handle<Transform> oriTr);

  /// Does nothing without a picture.
  void Show();
  /// Gives up a picture that is being shown.
  void Hide();
  bool IsShow() const { return canvas_object_ && canvas_object_->ActiveSelf(); }

 protected:
  void OnDestroyed() override { ReplaceTexture(nullptr); }
  void OnDiscarded() override { OnDestroyed(); }

 private:
  void CreateCanvas(Handle<Transform> model);
  void CreateTexture();
  void ReplaceTexture(std::shared_ptr<RenderTexture> texture);

  Handle<SceneObject> canvas_object_;
  Handle<RawImage> image_;
  std::shared_ptr<RenderTexture> texture_;
  double last_capture_time_ = -std::numeric_limits<double>::infinity();
};

}  // namespace RQFrame
