#pragma once

#include "engine/app/Screen.h"
#include "engine/graphics/drawing/Camera.h"
#include "engine/graphics/materials/Material.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// The base of the components that draw cameras into a small target and blur it there. Main thread only.
class BlurComponent : public Component {
 public:
  /// The target is the screen's size shifted right by this many bits.
  int32_t downsample = 1;
  /// The distance between the first iteration's samples, in pixels of the screen. Each later one adds a texel.
  float blurSize = 0.0f;
  /// Each has two passes.
  int32_t blurIterations = 2;
  /// Its passes 1 and 2 blur by the vector "_Parameter", as those of "shaders.quab/RQMobileBlur" do.
  std::shared_ptr<Shader> blurShader;

  /// Draws the camera into `target`, and gives it its own target back.
  static void RenderInto(Camera& camera, const std::shared_ptr<RenderTexture>& target);

 protected:
  static constexpr int kDepthBits = 24;
  static constexpr int kFirstPass = 1;
  static constexpr int kSecondPass = 2;
  static constexpr char kNoMaterial[] = "BlurBackground blur(cameraRenderTexture) blurMaterial is null ";

  Resolution DownsampledSize() const;
  /// Made on first use; null without a shader.
  virtual std::shared_ptr<Material> blurMaterial();
  void SetOffsets(Material& material, int iteration) const;

  /// A target from the pool, wiped to black: as on the screen, cameras that clear no colour draw over that.
  static std::shared_ptr<RenderTexture> BorrowTarget(Resolution size, int anti_aliasing = 1);
  /// Gives a target back to the pool, and forgets it.
  static void GiveBack(std::shared_ptr<RenderTexture>& target);

  /// Gives up what the component has made or borrowed. An override calls the base.
  virtual void ReleaseResources();
  void OnDestroyed() final { ReleaseResources(); }
  void OnDiscarded() final { ReleaseResources(); }

 private:
  std::shared_ptr<Material> material_;
};

}  // namespace RQFrame
