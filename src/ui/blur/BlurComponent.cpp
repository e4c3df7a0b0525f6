/*
 * Points a camera at a borrowed target for one render, and supplies the size, material, sample
 * offsets and pooled targets that a blur needs. A derived blur borrows a target, renders into it,
 * then sets the offsets before each iteration's passes. The material is the only thing kept here,
 * until the resources are released.
 */
#include "ui/blur/BlurComponent.h"

#include "base/ScopeExit.h"
#include "base/reflection/Register.h"
#include "engine/graphics/drawing/Drawing.h"
#include "engine/graphics/textures/Texture2D.h"

namespace RQFrame {

RQ_CLASS(BlurComponent, Component)
    .Field("downsample", &BlurComponent::downsample)
    .Field("blurSize", &BlurComponent::blurSize)
    .Field("blurIterations", &BlurComponent::blurIterations)
    .Field("blurShader", &BlurComponent::blurShader);

void BlurComponent::RenderInto(Camera& camera, const std::shared_ptr<RenderTexture>& target) {
  // The exchange runs while the guard is being built, so the new target is in place before the
  // render, and the old one returns even if that throws.
  const ScopeExit restore([&camera, own = std::exchange(camera.TargetTexture, target)] { camera.TargetTexture = own; });
  camera.Render();
}

Resolution BlurComponent::DownsampledSize() const {
  // A shift by a negative count or by 32 and more is undefined. At 1920 by 1080, a downsample of 1
  // gives 960 by 540.
  const int bits = Clamp(downsample, 0, 31);
  return {Screen::Width() >> bits, Screen::Height() >> bits};
}

std::shared_ptr<Material> BlurComponent::blurMaterial() {
  if (!IsAlive(blurShader)) return nullptr;
  // The shader is another one after the bundles have been reloaded.
  if (!IsAlive(material_) || material_->Shader != blurShader) material_ = New<Material>(blurShader);
  return material_;
}

void BlurComponent::SetOffsets(Material& material, int iteration) const {
  // Turns screen pixels into texels of the small target: with blurSize 4 and downsample 1, the
  // iterations use 2, 3, 4 and so on.
  const float offset = blurSize / std::exp2(static_cast<float>(downsample)) + static_cast<float>(iteration);
  material.SetVector("_Parameter", {offset, -offset, 0.0f, 0.0f});
}

std::shared_ptr<RenderTexture> BlurComponent::BorrowTarget(Resolution size, int anti_aliasing) {
  const auto target = RenderTexture::GetTemporary(size.Width, size.Height, kDepthBits, anti_aliasing);
  // A pooled target can still hold its last user's picture.
  Drawing::Blit(*Texture2D::Black(), *target);
  return target;
}

void BlurComponent::GiveBack(std::shared_ptr<RenderTexture>& target) {
  RenderTexture::ReleaseTemporary(std::exchange(target, nullptr));
}

void BlurComponent::ReleaseResources() { Engine::DestroyNow(std::exchange(material_, nullptr)); }

}  // namespace RQFrame
