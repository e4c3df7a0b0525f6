/*
 * Blurs what cameras see and shows it on the object's image, by two paths. `Blur` collects the
 * screen's cameras and hands them to the base's snapshot, with `NotifyComplete` as its callback.
 * `Blur1` draws the one target camera into the target that the base holds, and blurs and shows it
 * within the call. Both paths end in the same stored callback and parameter, which only the `Blur`
 * with arguments sets.
 */
#include "ui/blur/BlurBackground.h"

#include "assets/service/IAssetService.h"
#include "base/reflection/Register.h"
#include "engine/ui/graphics/RawImage.h"
#include "foundation/log/Log.h"
#include "foundation/services/Services.h"
#include "ui/blur/Backdrop.h"

namespace RQFrame {
namespace {

constexpr float kDefaultSize = 2.0f;
constexpr int32_t kDefaultIterations = 4;

std::shared_ptr<Shader> LoadBlurShader() {
  IAssetService* assets = Services::GetAssetService();
  const auto loaded = assets ? assets->LoadAssetSync<Shader>("shaders.quab", "RQMobileBlur", false) : nullptr;
  // A missing service and a failed load both end in a null shader, which `Init` logs without
  // stopping.
  return loaded ? loaded->GetAsset<Shader>() : nullptr;
}

}  // namespace

RQ_CLASS(BlurBackground, SnapshotBlur)
    .Field("targetCameraObj", &BlurBackground::targetCameraObj)
    .Field("customParam", &BlurBackground::customParam);

void BlurBackground::Init() {
  if (!customParam) {
    blurSize = kDefaultSize;
    blurIterations = kDefaultIterations;
  }
  blurShader = LoadBlurShader();
  if (!blurShader) Log::InfoToFile("Init blurShader == null");
}

void BlurBackground::Blur() { TakeSnapshot(CamerasBeneath(), Bind(this, &BlurBackground::NotifyComplete)); }

void BlurBackground::Blur(BlurComplete blurCompleteCallBack, Value param) {
  on_complete_ = std::move(blurCompleteCallBack);
  param_ = std::move(param);
  m_tfTextureBlur->GetSceneObject()->SetActive(false);
  Blur();
}

void BlurBackground::Blur1() {
  // The target must be held before `Render`, which draws nothing without a live one.
  if (!HoldTarget()) return;
  Render();
  RenderTexture::SetActive(nullptr);
  BlurTarget();
  // Noted before `ShowOnImage` replaces it. The pointer is weak, so it does not keep the old
  // texture alive.
  if (const auto image = m_tfTextureBlur->GetComponent<RawImage>()) backupTexture = image->GetTexture();
  ShowOnImage(target_);
  NotifyComplete();
}

void BlurBackground::Render() {
  const auto camera = targetCameraObj ? targetCameraObj->GetComponent<Camera>() : nullptr;
  if (camera && IsAlive(target_)) RenderInto(*camera, target_);
}

void BlurBackground::Show() {
  m_tfTextureBlur->GetSceneObject()->SetActive(true);
  if (targetCameraObj) targetCameraObj->SetActive(false);
}

void BlurBackground::Hide() {
  GetSceneObject()->SetActive(false);
  if (targetCameraObj) targetCameraObj->SetActive(true);
}

std::vector<Handle<Camera>> BlurBackground::CamerasBeneath() const {
  const auto image = GetComponent<RawImage>();
  const auto top = image ? Backdrop::CameraOf(image->GetCanvas()) : nullptr;
  if (!top) return {};
  auto cameras = Camera::AllEnabledByDepth();
  // Equal depth stays, so the image's own camera is included: if its depth is 10, cameras at 0 and
  // 10 remain and one at 20 goes. Cameras with a live target texture draw there and not to the
  // screen.
  std::erase_if(cameras,
                [&](Handle<Camera> camera) { return camera->Depth > top->Depth || IsAlive(camera->TargetTexture); });
  return cameras;
}

void BlurBackground::NotifyComplete() const {
  // The callback gets a copy of the parameter, so the stored one is still there for the next blur.
  if (on_complete_) on_complete_(Value(param_));
}

}  // namespace RQFrame
