#pragma once

#include <span>

#include "engine/graphics/textures/Texture2D.h"
#include "ui/blur/BlurComponent.h"

namespace RQFrame {

/// The base of the blurs that are read back into a plain texture for a raw image to show, and then cost nothing from
/// frame to frame. Without a shader the picture stays sharp; that, and a target that cannot be had, is logged.
class SnapshotBlur : public BlurComponent {
 public:
  /// The node of the raw image: the component's own, unless it is changed.
  Handle<Transform> m_tfTextureBlur;

 protected:
  /// Draws the cameras in order, each over the whole picture, blurs that, calls `on_blurred`, and shows it.
  void TakeSnapshot(std::span<const Handle<Camera>> cameras, const Action& on_blurred = nullptr);

  /// Makes sure that `target_` is held. Its size is that of the first snapshot, whatever the screen has done since.
  bool HoldTarget();
  /// Replaces `target_` by its blurred picture.
  void BlurTarget();
  void ShowOnImage(const std::shared_ptr<Texture>& texture) const;

  std::shared_ptr<Material> blurMaterial() override;
  void ReleaseResources() override;
  void OnAttached() override { m_tfTextureBlur = GetTransform(); }

  std::shared_ptr<RenderTexture> target_;

 private:
  void RunPass(const Material& material, int pass);
  void ReadBack();

  std::shared_ptr<Texture2D> snapshot_;
};

}  // namespace RQFrame
