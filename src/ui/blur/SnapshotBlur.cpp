/*
 * Takes a still picture of some cameras: they draw into a pooled target, the blur passes replace
 * it, and its pixels are copied into a texture that the raw image keeps showing. The pooled target
 * is held only while a snapshot is taken, but the texture lives until the resources are released.
 * Its size is fixed when it is made, and later targets are borrowed to match it.
 */
#include "ui/blur/SnapshotBlur.h"

#include "base/ScopeExit.h"
#include "base/reflection/Register.h"
#include "engine/graphics/drawing/Drawing.h"
#include "engine/ui/graphics/RawImage.h"
#include "foundation/log/Log.h"

namespace RQFrame {
namespace {

void RenderOverWholeTarget(Camera& camera, const std::shared_ptr<RenderTexture>& target) {
  // A camera that covers only part of the screen would otherwise fill only that part of the
  // picture.
  const ScopeExit restore([&camera, own = std::exchange(camera.Viewport, {0, 0, 1, 1})] { camera.Viewport = own; });
  BlurComponent::RenderInto(camera, target);
}

}  // namespace

RQ_CLASS(SnapshotBlur, BlurComponent);

void SnapshotBlur::TakeSnapshot(std::span<const Handle<Camera>> cameras, const Action& on_blurred) {
  GiveBack(target_);
  if (!HoldTarget()) return Log::Error("null m_renderTexture");
  // Placed after the target is held, this gives it back on each way out, also when a camera or the
  // callback throws.
  const ScopeExit give_back([this] { GiveBack(target_); });

  for (const auto& camera : cameras) RenderOverWholeTarget(*camera, target_);
  BlurTarget();
  if (on_blurred) on_blurred();
  if (target_) ReadBack();  // the callback may have destroyed the component
}

bool SnapshotBlur::HoldTarget() {
  if (IsAlive(target_)) return true;
  return Log::Try([this] {
    const Resolution size = DownsampledSize();
    if (!IsAlive(snapshot_)) snapshot_ = New<Texture2D>(size.Width, size.Height);
    // The size comes from the texture and not from the screen, so that the read-back covers the
    // whole texture.
    target_ = BorrowTarget({snapshot_->Width(), snapshot_->Height()});
  });
}

void SnapshotBlur::BlurTarget() {
  const auto material = blurMaterial();
  if (!material) Log::InfoToFile(kNoMaterial);
  for (int iteration = 0; material && iteration < blurIterations; ++iteration) {
    SetOffsets(*material, iteration);
    RunPass(*material, kFirstPass);
    RunPass(*material, kSecondPass);
  }
  // This waits for the passes, since each of them puts another target in this place.
  target_->Filter = FilterMode::Bilinear;
}

void SnapshotBlur::ShowOnImage(const std::shared_ptr<Texture>& texture) const {
  if (const auto image = m_tfTextureBlur->GetComponent<RawImage>()) image->SetTexture(texture);
}

std::shared_ptr<Material> SnapshotBlur::blurMaterial() {
  if (!IsAlive(blurShader)) Log::InfoToFile("blurShader == null");
  return BlurComponent::blurMaterial();
}

void SnapshotBlur::ReleaseResources() {
  GiveBack(target_);
  Engine::DestroyNow(std::exchange(snapshot_, nullptr));
  BlurComponent::ReleaseResources();
}

void SnapshotBlur::RunPass(const Material& material, int pass) {
  std::shared_ptr<RenderTexture> other;
  Log::Try([&] {
    other = RenderTexture::GetTemporary(target_->Width(), target_->Height());
    Drawing::Blit(*target_, *other, material, pass);
    // After the swap the member holds the blurred picture and the local one the old picture, which
    // is given back below. If the blit fails, no swap happens: the member keeps its picture, and
    // the unused target goes back.
    std::swap(target_, other);
  });
  GiveBack(other);
}

void SnapshotBlur::ReadBack() {
  // Pixels are read from the active target, so it must be set before the read; the guard then
  // clears it, even on failure.
  RenderTexture::SetActive(target_);
  const ScopeExit clear([] { RenderTexture::SetActive(nullptr); });
  snapshot_->ReadPixels(Rect::FromMinMax({}, snapshot_->Size()), 0, 0);
  snapshot_->Apply();
  ShowOnImage(snapshot_);
}

}  // namespace RQFrame
