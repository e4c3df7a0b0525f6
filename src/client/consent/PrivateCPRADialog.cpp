/*
 * Wires up the dialog's buttons and hides the stage's pop-ups while it lives. The pop-up list is
 * found on attaching, shrunk on starting and restored on destruction; in between, either answer
 * button leads to Answer, which closes the dialog, stores the choice and runs the callback.
 */
#include "client/consent/PrivateCPRADialog.h"

#include "base/reflection/Register.h"
#include "client/consent/PrivateLoginDialogController.h"
#include "engine/app/Application.h"
#include "engine/app/KeyValueStore.h"
#include "foundation/system/SystemManager.h"
#include "stage/BaseStage.h"
#include "ui/buttons/ExtendsUtils.h"
#include "ui/popups/PopLayout.h"

namespace RQFrame {
namespace {

using Controller = PrivateLoginDialogController;

// It doubles as a mark: a list at exactly this scale counts as already shrunk.
constexpr Vector3 kOutOfSight{0.01f, 0.01f, 0.01f};

}  // namespace

RQ_CLASS(PrivateCPRADialog, RQBehaviour)
    .Field("btnConfirm", &PrivateCPRADialog::btnConfirm)
    .Field("btnCancel", &PrivateCPRADialog::btnCancel)
    .Field("PrivacyBtn1", &PrivateCPRADialog::PrivacyBtn1)
    .Field("PrivacyBtn2", &PrivateCPRADialog::PrivacyBtn2)
    .Field("private0", &PrivateCPRADialog::private0)
    .Field("private1", &PrivateCPRADialog::private1)
    .Field("private2", &PrivateCPRADialog::private2)
    .Field("privacyUrl", &PrivateCPRADialog::privacyUrl);

void PrivateCPRADialog::OnAttached() {
  RQBehaviour::OnAttached();
  // The list stays null where the stage is no BaseStage, and shrinking and restoring are then
  // skipped.
  if (const auto stage = SystemManager::GetStage().As<BaseStage>()) pop_list_ = stage->PopList;
}

void PrivateCPRADialog::OnStarted() {
  RQBehaviour::OnStarted();
  ShrinkStagePopUps();
  ExtendsUtils::AddSoundUIClick(btnConfirm, Bind(this, [this] { Answer(Controller::kConfirmed); }));
  ExtendsUtils::AddSoundUIClick(btnCancel, Bind(this, [this] { Answer(Controller::kCancelled); }));
  for (const auto& link : {PrivacyBtn1, PrivacyBtn2}) {
    link->Clicked += Bind(this, [this] { Application::OpenUrl(privacyUrl); });
  }
}

void PrivateCPRADialog::OnDestroyed() {
  // earlier_scale_ is empty unless this dialog did the shrinking, so a second one opened over it
  // leaves the scale alone.
  if (pop_list_ && earlier_scale_) pop_list_->SetLocalScale(*earlier_scale_);
  RQBehaviour::OnDestroyed();
}

void PrivateCPRADialog::ShrinkStagePopUps() {
  // Where another such dialog has shrunk them, that one knows what to put back.
  if (!pop_list_ || pop_list_->LocalScale() == kOutOfSight) return;
  earlier_scale_ = pop_list_->LocalScale();
  pop_list_->SetLocalScale(kOutOfSight);
}

void PrivateCPRADialog::Answer(int32_t answer) {
  if (const auto popup = GetPopLayout()) popup->Dispose();
  // Stored before the callback, so that isFinishCPRA is already true inside it.
  KeyValueStore::SetInt(Controller::PrivateCPRADialogKey, answer);
  if (callback_) callback_();
}

}  // namespace RQFrame
