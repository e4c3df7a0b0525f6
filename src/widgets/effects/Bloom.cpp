/*
 * Draws the glow in steps for each picture. `OnRenderImage` extracts the bright parts into the
 * small texture `glow_`, blurs them across into `half_blurred_` and down again into `glow_`, and
 * combines the result with the source. All steps share one material, so its vectors must be set
 * before the blit that uses them. The working textures are kept between pictures and given back on
 * disabling.
 */
#include "widgets/effects/Bloom.h"

#include "base/reflection/Register.h"
#include "engine/app/Device.h"
#include "engine/app/Screen.h"
#include "engine/graphics/drawing/Drawing.h"

namespace RQFrame {
namespace {

constexpr char kShaderName[] = "card/MobileBloom";
constexpr int kCombinePass = 0;
constexpr int kExtractPass = 1;
constexpr int kBlurPass = 2;
constexpr int kShrinkFactor = 4;

Vector4 BothWays(Vector2 offset) { return {offset.x, offset.y, -offset.x, -offset.y}; }

}  // namespace

RQ_CLASS(Bloom, Component, IImageEffect)
    .Field("intensity", &Bloom::intensity)
    .Field("threshhold", &Bloom::threshhold)
    .Field("blurWidth", &Bloom::blurWidth)
    .Field("extraBlurry", &Bloom::extraBlurry);

bool Bloom::Supported() {
  // Only a success is remembered; a failure is looked into again at the next call.
  if (!is_supported_ && material_) {
    const DeviceFacts& device = Device::Facts();
    is_supported_ = device.SupportsImageEffects && device.SupportsRenderTextures && material_->Shader->IsSupported();
  }
  return is_supported_;
}

void Bloom::CreateBuffers() {
  // A screen of 1920 x 1080 gives 480 x 270. The lower bound keeps a tiny screen from giving a
  // size of 0.
  const int width = std::max(Screen::Width() / kShrinkFactor, 1);
  const int height = std::max(Screen::Height() / kShrinkFactor, 1);
  if (!half_blurred_) half_blurred_ = RenderTexture::GetTemporary(width, height);
  if (!glow_) glow_ = RenderTexture::GetTemporary(width, height);
}

bool Bloom::EarlyOutIfNotSupported(const RenderTexture& source, const RenderTexture& destination) {
  if (Supported()) return false;
  SetEnabled(false);
  // The picture still has to reach the destination this time, although the component is now
  // disabled.
  Drawing::Blit(source, destination);
  return true;
}

void Bloom::OnRenderImage(const RenderTexture& source, const RenderTexture& destination) {
  if (EarlyOutIfNotSupported(source, destination)) return;
  CreateBuffers();
  // With the defaults the last value is 0.7 / (1 - 0.75) = 2.8, which stretches the 0.25 above the
  // threshold to 0.7.
  material_->SetVector("_Parameter", {0, 0, threshhold, intensity / (1.0f - threshhold)});

  const Vector2 pixel{1.0f / source.Width(), 1.0f / source.Height()};
  ExtractGlow(source, pixel);

  // For a source 1920 wide and a `blurWidth` of 1, the step is 4 / 1920 = 1 / 480, one texel of a
  // working texture 480 wide.
  const Vector2 spread = pixel * (kShrinkFactor * blurWidth);
  // Each round ends in `glow_`, which the next round and the combining pass read.
  for (int rounds = extraBlurry ? 2 : 1; rounds > 0; --rounds) {
    Blur(*glow_, *half_blurred_, {spread.x, 0});
    Blur(*half_blurred_, *glow_, {0, spread.y});
  }

  material_->SetTexture("_Bloom", glow_);
  Drawing::Blit(source, destination, *material_, kCombinePass);
}

void Bloom::OnCreated() {
  // Without the shader `material_` stays null, so `Supported` gives false.
  if (auto shader = Shader::Find(kShaderName)) material_ = New<Material>(std::move(shader));
}

void Bloom::ExtractGlow(const RenderTexture& source, Vector2 step) {
  const auto [x, y] = step * 1.5f;
  material_->SetVector("_OffsetsA", {x, y, -x, y});
  material_->SetVector("_OffsetsB", {-x, -y, x, -y});
  Drawing::Blit(source, *glow_, *material_, kExtractPass);
}

void Bloom::Blur(const RenderTexture& from, const RenderTexture& to, Vector2 step) {
  // The offsets lie at -1.5, -0.5, 0.5 and 1.5 steps, evenly spaced along the one axis that is not
  // 0.
  material_->SetVector("_OffsetsA", BothWays(step * 1.5f));
  material_->SetVector("_OffsetsB", BothWays(step * 0.5f));
  Drawing::Blit(from, to, *material_, kBlurPass);
}

void Bloom::ReleaseBuffers() {
  // Clearing the pointers keeps destruction after disabling from giving back the same texture
  // twice, and lets `CreateBuffers` borrow anew.
  RenderTexture::ReleaseTemporary(std::exchange(half_blurred_, nullptr));
  RenderTexture::ReleaseTemporary(std::exchange(glow_, nullptr));
}

}  // namespace RQFrame
