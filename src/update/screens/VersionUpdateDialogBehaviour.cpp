/*
 * Fills the update notice from the version description in the model and turns its buttons into
 * actions. `InitUpdateType` hands over the type and the start action; it has to come before
 * `OnStarted`, which words the message by that type. `UpateNotices` then stores the two addresses
 * that `UpdateBtns` and the click handlers read, so it runs before `UpdateBtns`.
 */
#include "update/screens/VersionUpdateDialogBehaviour.h"

#include "base/reflection/Register.h"
#include "base/text/Text.h"
#include "base/values/JsonAccess.h"
#include "engine/app/Application.h"
#include "environment/LanguageManager.h"
#include "ui/popups/PopLayout.h"
#include "ui/tips/UIOverlay.h"
#include "update/VersionUpdateModel.h"
#include "update/check/UpdateType.h"

namespace RQFrame {
namespace {

using Self = VersionUpdateDialogBehaviour;

constexpr float kToastSeconds = 2.0f;

std::string LanguageText(const std::string& key) { return LanguageManager::Instance()->textLang->GetText(key); }

/// Empty for a member that is missing.
std::string MemberText(const Json& object, const std::string& name) {
  const Json* member = FindMember(object, name);
  return member ? JsonText(*member) : "";
}

// The member holds one text per language. A translation that is present but empty counts as
// missing, and English is tried next.
std::string LocalisedMember(const Json& description, const std::string& name) {
  const Json* by_language = FindMember(description, name);
  if (!by_language) return "";
  const std::string text = MemberText(*by_language, LanguageManager::Instance()->LangType.value_or(""));
  return text.empty() ? MemberText(*by_language, LanguageManager::DEFAULT_EN) : text;
}

// Passes the package size, in whole mebibytes, to the message's format. The type alone is not
// enough: the matching package config must be in the model too.
std::string WithPackageSize(const std::string& message, int32_t update_type, const VersionUpdateModel& model) {
  const auto fill = [&](const PackageConfig& package) {
    return TextLanguage::SetFormatParams(message, std::vector{Value::Of(WholeMebibytes(package.Size))});
  };
  if (update_type == UpdateType::FullMode && model.fullConfig) return fill(*model.fullConfig);
  if (update_type == UpdateType::IncMode && model.incConfig) return fill(*model.incConfig);
  // There is no size to show here, so the whole bracket goes, and the player does not see a raw
  // placeholder: "New version [{1}M]" becomes "New version ".
  return Replace(message, "[{1}M]", "");
}

}  // namespace

RQ_CLASS(VersionUpdateDialogBehaviour, RQBehaviour)
    .Field("titleLbl", &Self::titleLbl)
    .Field("contentLbl", &Self::contentLbl)
    .Field("contentTxt", &Self::contentTxt)
    .Field("updateBtn", &Self::updateBtn)
    .Field("confirmLbl", &Self::confirmLbl)
    .Field("fangBtn", &Self::fangBtn)
    .Field("fanLabel", &Self::fanLabel)
    .Field("btnCancel", &Self::btnCancel)
    .Field("tipImage", &Self::tipImage);

void VersionUpdateDialogBehaviour::InitUpdateType(int32_t updateType, Action start_ResourceUpdate) {
  update_type_ = updateType;
  start_resource_update_ = std::move(start_ResourceUpdate);
}

void VersionUpdateDialogBehaviour::OnStarted() {
  RQBehaviour::OnStarted();
  btnCancel->Clicked += Bind(this, &Self::OnCancelClicked);
  fangBtn->Clicked += Bind(this, &Self::OnFanPageClicked);
  updateBtn->Clicked += Bind(this, &Self::OnConfirmClicked);
  UpateNotices();
  UpdateBtns();
}

void VersionUpdateDialogBehaviour::UpateNotices() {
  const auto model = VersionUpdateModel::Instance();
  // Without a description the texts stay as they are. In the first frame the addresses are then
  // still empty, so the fan button gets hidden.
  if (!model->version) return;
  const Json& description = *model->version;
  contentLbl->SetText(LocalisedMember(description, "verTitle"));
  contentTxt->SetText(WithPackageSize(LocalisedMember(description, "verMessage"), update_type_, *model));
  titleLbl->SetText(LanguageText("UPDATE_NEWVERSION.TIPS1"));
  fans_url_ = MemberText(description, "fansUrl");
  store_update_url_ = MemberText(description, "updateUrl");
}

void VersionUpdateDialogBehaviour::UpdateBtns() {
  fangBtn->GetSceneObject()->SetActive(!fans_url_.empty());
  btnCancel->GetSceneObject()->SetActive(false);
  confirmLbl->SetText(LanguageText("UPDATE_NEWVERSION.TIPS3"));
  fanLabel->SetText(LanguageText("UPDATE_NEWVERSION.TIPS5"));
}

void VersionUpdateDialogBehaviour::OnConfirmClicked() {
  const bool is_for_store = update_type_ == UpdateType::StoreMode || update_type_ == UpdateType::BootUpdateMode;
  // A store type without an address matches neither this branch nor the next, and ends at the tip
  // below.
  if (is_for_store && !store_update_url_.empty()) {
    Application::OpenUrl(store_update_url_);
  } else if (update_type_ == UpdateType::IncMode || update_type_ == UpdateType::FullMode) {
    // The notice stays until the frame ends, and a second finger must not start a second update in the same folders.
    if (const Action start = std::exchange(start_resource_update_, nullptr)) start();
    // Runs on a repeated tap as well, when the action has already been taken and nothing is
    // started.
    Close();
  } else {
    // Also reached by a type that is none of the four tested above. The notice stays open.
    UIOverlay::Instance()->ShowCommonTips(LanguageText("HAD_UPDATED"), /*isShowMiddle=*/true, kToastSeconds);
  }
}

void VersionUpdateDialogBehaviour::OnFanPageClicked() {
  // The button is hidden without an address, but this method is public and can be called without a
  // click.
  if (!fans_url_.empty()) Application::OpenUrl(fans_url_);
}

void VersionUpdateDialogBehaviour::Close() const {
  if (const auto popup = GetPopLayout()) popup->Dispose();
}

}  // namespace RQFrame
