/*
 * Fills the consent dialog's labels and carries out the acceptance. On starting it sets the texts
 * and binds three buttons by their paths in the template; two open web pages, and the confirm
 * button starts a short delay, after which Accept stores the consent, runs the callback and closes
 * the pop-up.
 */
#include "client/consent/PrivateLoginDialog.h"

#include "actions/RQScheduler.h"
#include "base/reflection/Register.h"
#include "client/consent/PrivateLoginDialogController.h"
#include "engine/app/Application.h"
#include "engine/app/KeyValueStore.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/text/Text.h"
#include "environment/LanguageManager.h"
#include "foundation/log/Log.h"
#include "foundation/scene/SceneObjectExtension.h"
#include "ui/buttons/ExtendsUtils.h"
#include "ui/popups/PopLayout.h"

namespace RQFrame {
namespace {

using Controller = PrivateLoginDialogController;

/// Long enough for the player to see and hear the button react.
constexpr float kSecondsBeforeClosing = 0.1f;

// Path leads to a text node below the dialog and Key to its wording; IsFitted asks for the node to
// be resized to that wording.
struct Label {
  const char* Path;
  const char* Key;
  bool IsFitted = false;
};

constexpr Label kLabels[] = {
    {"dialog/bg/title", "PRIVATE.TEXT1"},
    {"dialog/bg/content", "PRIVATE.TEXT2"},
    {"dialog/bg/btnNode/btnConfirm/btntitle", "PRIVATE.AGREE"},
    {"dialog/bg/content2/private", "PRIVATE.TEXT3", true},
    {"dialog/bg/content2/Privacy", "PRIVATE.TEXT4", true},
    {"dialog/bg/content2/Terms", "PRIVATE.TEXT5", true},
};

void FitNow(Handle<SceneObject> label) {
  const auto fitter = SceneObjectExtension::GetOrAddComponent<ContentSizeFitter>(label);
  // Both axes are applied at once, so the label must have its new text before this call.
  for (const int axis : {0, 1}) fitter->ApplyLayout(axis);
}

}  // namespace

RQ_CLASS(PrivateLoginDialog, RQBehaviour);

void PrivateLoginDialog::OnStarted() {
  RQBehaviour::OnStarted();
  InitLang(*LanguageManager::Instance()->textLang);

  ExtendsUtils::AddSoundUIClick(BindComponent<Button>("dialog/bg/btnNode/btnConfirm"),
                                Bind(this, &PrivateLoginDialog::OnAcceptClicked));
  BindComponent<Button>("dialog/bg/content2/Privacy/Button")->Clicked +=
      [] { Application::OpenUrl(Controller::PrivacyUrl); };
  BindComponent<Button>("dialog/bg/content2/Terms/Button")->Clicked +=
      [] { Application::OpenUrl(Controller::TermsUrl); };
}

void PrivateLoginDialog::InitLang(const TextLanguage& language) {
  // Only the texts are given up here: OnStarted still binds the buttons, so the dialog can be
  // accepted.
  if (!language.IsReady()) return Log::Error("[PrivateLoginDialog] InitLang LocalLanguage.IsReady false");
  for (const Label& label : kLabels) {
    const auto text = BindComponent<Text>(label.Path);
    text->SetText(language.GetText(label.Key));
    if (label.IsFitted) FitNow(text->GetSceneObject());
  }
}

void PrivateLoginDialog::OnAcceptClicked() {
  // std::exchange gives the earlier value: false on the first click, which goes on, and true on a
  // second within the 0.1 seconds, which is dropped.
  if (std::exchange(is_accepted_, true)) return;
  RQScheduler::delay(GetSceneObject(), kSecondsBeforeClosing, Action(Bind(this, &PrivateLoginDialog::Accept)));
}

void PrivateLoginDialog::Accept() {
  KeyValueStore::SetInt(Controller::privateDialogKey, 1);
  // A callback that throws must not leave the player before a dialog that cannot be closed.
  if (callback_) Log::Try(callback_);
  if (const auto popup = GetPopLayout()) popup->Dispose();
}

}  // namespace RQFrame
