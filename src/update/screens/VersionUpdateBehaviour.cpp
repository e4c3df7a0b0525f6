#include "update/screens/VersionUpdateBehaviour.h"

#include "base/reflection/Register.h"
#include "base/text/Format.h"
#include "engine/math/Scalar.h"
#include "engine/ui/controls/Slider.h"
#include "foundation/config/Build.h"
#include "ui/dialogs/DialogUtils.h"
#include "update/VersionUpdateController.h"
#include "update/VersionUpdateModel.h"
#include "update/check/UpdateType.h"
#include "update/check/VersionConfigController.h"
#include "update/check/VersionConfigModel.h"
#include "update/screens/ProgressMode.h"
#include "update/screens/VersionUpdateDialogBehaviour.h"

namespace RQFrame {
namespace {

constexpr float kRefreshesPerSecond = 30.0f;
constexpr float kNoticeMaskAlpha = 0.6f;

std::string StateText(const VersionUpdateModel& model) {
  std::string name = ProgressMode::GetStateName(static_cast<int32_t>(model.State));
  if (model.State != UPDATE_STATE::DOWNLAOD) return name;
  return name + Format("({0}M/{1}M)", WholeMebibytes(model.SuccFileSize), WholeMebibytes(model.TotalFileSize));
}

}  // namespace

RQ_CLASS(VersionUpdateBehaviour, RQBehaviour)
    .Field("ProgressBar", &VersionUpdateBehaviour::ProgressBar)
    .Field("lbTips", &VersionUpdateBehaviour::lbTips)
    .Field("lbPercent", &VersionUpdateBehaviour::lbPercent)
    .Field("lblVersion", &VersionUpdateBehaviour::lblVersion)
    .Field("l_bar3", &VersionUpdateBehaviour::l_bar3)
    .Field("BAR_SPEED", &VersionUpdateBehaviour::BAR_SPEED)
    .Field("MAX_RIGHT_X", &VersionUpdateBehaviour::MAX_RIGHT_X)
    .Field("lbStatus", &VersionUpdateBehaviour::lbStatus)
    .Field("btnHelp", &VersionUpdateBehaviour::btnHelp)
    .Field("lbVersion", &VersionUpdateBehaviour::lbVersion);

void VersionUpdateBehaviour::OnStarted() {
  RQBehaviour::OnStarted();
  if (lblVersion) lblVersion->SetText(Build::GetShortVersionName());
  if (ProgressBar) ProgressBar->SetActive(false);
  if (l_bar3) light_rest_position_ = l_bar3->GetTransform()->LocalPosition();
  StartShowUpdate();
}

void VersionUpdateBehaviour::StartShowUpdate() {
  switch (VersionConfigModel::UpdateType) {
    case UpdateType::IncMode:
    case UpdateType::FullMode:
    case UpdateType::StoreMode:
      return ShowUpdateNotice();
    default:
      return VersionConfigController::FinishVersionUpdate(true);
  }
}

void VersionUpdateBehaviour::ShowUpdateNotice() {
  const Action start = Bind(this, &VersionUpdateBehaviour::Start_ResourceUpdate);
  const auto on_loaded = [start](Handle<VersionUpdateDialogBehaviour> notice) {
    notice->InitUpdateType(VersionConfigModel::UpdateType, start);
  };
  DialogUtils::ShowPopLayout<VersionUpdateDialogBehaviour>(
      "prefab/dialog/reward/updatenewversiondialog.quab", "UpdateNewVersionDialog", on_loaded, /*mode=*/true,
      /*isSystemDialog=*/true, /*disposeWhenEsc=*/false, kNoticeMaskAlpha);
}

void VersionUpdateBehaviour::Start_ResourceUpdate() {
  StartRoutine(ShowProgress());
  if (ProgressBar) ProgressBar->SetActive(true);
  New<VersionUpdateController>()->StartUpdate(VersionConfigController::FinishVersionUpdate);
}

Steps VersionUpdateBehaviour::ShowProgress() {
  while (true) {
    Refresh();
    co_yield WaitForSeconds(1.0f / kRefreshesPerSecond);
  }
}

void VersionUpdateBehaviour::Refresh() {
  const auto model = VersionUpdateModel::Instance();
  const auto total = static_cast<float>(model->TotalFileSize);
  setProgressValue(total < 1.0f ? 0.0f : static_cast<float>(model->SuccFileSize) / total, model->netWork_Speed);
  if (lbTips) lbTips->SetText(StateText(*model));
  if (l_bar3) MoveLight();
}

void VersionUpdateBehaviour::setProgressValue(float value, int32_t netWork_Speed) {
  if (!lbPercent) return;
  const bool is_downloading = VersionUpdateModel::Instance()->State == UPDATE_STATE::DOWNLAOD;
  const float speed = (static_cast<float>(netWork_Speed) + 512.0f) / 1024.0f;
  lbPercent->SetText(is_downloading ? Format("{0}%({1:F1}M/s)", TruncateToInt(value * 100.0f), speed) : "");
  ProgressBar->GetComponent<Slider>()->SetValue(value);
}

void VersionUpdateBehaviour::MoveLight() const {
  const Handle<Transform> light = l_bar3->GetTransform();
  const float x = light->LocalPosition().x;
  Vector3 position = light_rest_position_;
  if (x < static_cast<float>(MAX_RIGHT_X)) position.x = x + static_cast<float>(BAR_SPEED) / kRefreshesPerSecond;
  light->SetLocalPosition(position);
}

}  // namespace RQFrame
