#pragma once

#include "ui/blur/SnapshotBlur.h"

namespace RQFrame {

/// Shows, on the raw image of its object, a blurred picture of what the cameras beneath it see.
class BlurBackground : public SnapshotBlur {
 public:
  using BlurComplete = Delegate<void(const Value& param)>;

  /// The object of the camera that `Blur1` and `Render` draw, and that `Show` switches off.
  Handle<SceneObject> targetCameraObj;
  /// Whether `Init` leaves `blurSize` and `blurIterations` as the template has them.
  bool customParam = false;
  /// For the game's own use: whoever blurs sets it.
  bool isBlurred = false;
  /// What the image showed before the last `Blur1`.
  std::weak_ptr<Texture> backupTexture;

  /// Loads the framework's blur shader, inside the call.
  void Init();

  /// Takes a snapshot of the screen's cameras up to and including that of the image's canvas. The image must be
  /// inactive to stay out of its own picture, and on a canvas without a camera that picture is black.
  void Blur();
  /// The same after deactivating the image, which stays so. The callback runs in this and every later blur, just before
  /// the picture is shown.
  void Blur(BlurComplete blurCompleteCallBack, Value param);

  /// Draws the target camera over the held target, blurs that, and shows it without reading it back.
  void Blur1();
  /// Draws the target camera over the held target, if there are both.
  void Render();

  /// Lets the image take the target camera's place, and gives that place back.
  void Show();
  void Hide();

  /// Does nothing.
  void GetCurRenderTarget() {}

 private:
  std::vector<Handle<Camera>> CamerasBeneath() const;
  void NotifyComplete() const;

  BlurComplete on_complete_;
  Value param_;
};

}  // namespace RQFrame
