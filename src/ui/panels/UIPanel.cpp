/*
 * Carries a panel from a load request to its shown or hidden state. `LoadPanel` requests the
 * template, and `OnResLoadEnd` either builds the content or reports the error. Both outcomes go on
 * to `StartLoadUI`, which runs the steps and the loaded notifies. `HideOnLoaded`, which `Hide` and
 * `Show` may change meanwhile, then picks the final state.
 */
#include "ui/panels/UIPanel.h"

#include "base/reflection/Register.h"
#include "base/text/Text.h"
#include "base/time/WallClock.h"
#include "engine/content/Instantiate.h"
#include "foundation/log/Log.h"
#include "foundation/routines/EngineRoutine.h"
#include "foundation/scene/RQBehaviourClassTool.h"
#include "foundation/scene/SceneObjectExtension.h"
#include "foundation/system/SystemManager.h"
#include "ui/adapters/SafeAreaRootAdapter.h"

namespace RQFrame {

RQ_CLASS(UIPanel, RQBehaviour)
    .Field("UILoaded", &UIPanel::UILoaded)
    .Transient()
    .Field("CancelLoad", &UIPanel::CancelLoad)
    .Transient()
    .Field("HideOnLoaded", &UIPanel::HideOnLoaded)
    .Field("AddedBehaviour", &UIPanel::AddedBehaviour)
    .Field("EFFECT_HIDE_TAG", &UIPanel::EFFECT_HIDE_TAG)
    .Method("Hide", &UIPanel::Hide)
    .Method("Show", &UIPanel::Show)
    .Method("Close", &UIPanel::Close);

void UIPanel::LoadPanel(OptionalText resPath, OptionalText resName, OptionalText behaviourName) {
  const bool has_service = Services::GetAssetService() != nullptr;
  Log::Error(has_service, "[UIPanel] AssetService not Registry ");
  res_name_ = resName.value_or("");
  const std::string class_name = IsNullOrEmpty(behaviourName) ? res_name_ + "Behaviour" : *behaviourName;
  if (!has_service || !resPath || !resName) return OnResLoadEnd(nullptr, class_name);

  const auto on_loaded = [this, class_name](const std::shared_ptr<SceneObject>& original, const std::string&) {
    OnResLoadEnd(original, class_name);
  };
  LoadAssetToPanel<SceneObject>(*resPath, *resName, Bind(this, on_loaded));
}

void UIPanel::OnResLoadEnd(const std::shared_ptr<SceneObject>& original, const std::string& class_name) {
  // A cancelled load stops here: no notify and no loading step runs, and `UILoaded` stays false.
  if (CancelLoad) return;
  IsAlive(original) ? BuildContent(original, class_name) : loaded_error_notify_();
  // An error notify may have destroyed the panel.
  if (IsDestroyed()) return;

  // An inactive object cannot run routines.
  const bool can_host = GetSceneObject()->ActiveInHierarchy();
  EngineRoutine::StartRoutine(can_host ? Handle<Component>(this) : SystemManager::Instance(), StartLoadUI());
}

void UIPanel::BuildContent(const std::shared_ptr<SceneObject>& original, const std::string& class_name) {
  panel_object_ = Instantiate(original);
  panel_object_->SetActive(true);
  SetName("[" + GetClass().Name() + "] " + res_name_);
  panel_object_->GetTransform()->SetParent(GetTransform(), Placement::KeepLocal);
  SceneObjectExtension::GetOrAddComponent<SafeAreaRootAdapter>(panel_object_);
  AddedBehaviour = RQBehaviourClassTool::AddScriptBehaviourUIPanel(panel_object_, class_name);
  // This has to follow the parenting, because only effects below the panel are switched off. They
  // stay off until `Show`.
  HideEffects();
}

Steps UIPanel::StartLoadUI() {
  for (const auto step : {&UIPanel::OnLoadRes, &UIPanel::OnLoaded, &UIPanel::OnInitialize}) {
    co_yield (this->*step)();
    if (IsDestroyed()) co_return;  // the system manager would carry on without the panel
  }
  // Set before the notifies, so that a `Hide` called from one of them can already switch off the
  // panel's own object.
  UILoaded = true;
  loaded_notify_(this, panel_object_);
  if (HideOnLoaded) {
    Hide();
  } else {
    co_yield OnLoadedShow();
  }
}

Steps UIPanel::OnLoadedShow() {
  Show();
  co_return;
}

// During loading only the content goes inactive. The flag makes `StartLoadUI` call this again at
// the end, and then the parent, the panel's own object, is switched off.
void UIPanel::Hide() {
  HideOnLoaded = true;
  if (panel_object_) {
    // The parent runs the loading steps, which would never end if it went inactive before they have.
    const auto parent = UILoaded ? panel_object_->GetTransform()->Parent() : nullptr;
    (parent ? parent->GetSceneObject() : panel_object_)->SetActive(false);
  } else {
    Log::InfoToFile("[UIPanel] " + Name() + " Hide _PanelGO is null");
  }
  HideEffects();
}

void UIPanel::Show() {
  HideOnLoaded = false;
  if (panel_object_) {
    panel_object_->SetActive(true);
    if (const auto parent = panel_object_->GetTransform()->Parent()) parent->GetSceneObject()->SetActive(true);
  }
  ShowEffects();
}

// The search finds only active objects, so those that an earlier call switched off must stay on record.
void UIPanel::HideEffects() {
  for (const auto& effect : SceneObject::FindAllWithTag(EFFECT_HIDE_TAG)) {
    if (!effect) continue;
    if (std::ranges::count(hidden_effects_, effect) == 0) hidden_effects_.push_back(effect);
    if (effect->GetTransform()->IsChildOf(GetTransform())) effect->SetActive(false);
  }
}

void UIPanel::ShowEffects() {
  // Taking the list empties it, so a second `Show` without a `Hide` between them switches nothing
  // on. Effects destroyed in the meantime are skipped.
  for (const auto& effect : std::exchange(hidden_effects_, {})) {
    if (effect) effect->SetActive(true);
  }
}

Steps UIPanel::WaitForLoadingOver(float overTime) {
  // Handles added during the wait are left for the next call.
  const auto awaited = std::exchange(loading_wait_list_, {});
  const DateTime start = WallClock::UtcNow();
  const auto is_pending = [](const std::shared_ptr<LoadedAsset>& asset) { return asset && !asset->IsLoaded(); };
  while (std::ranges::any_of(awaited, is_pending)) {
    // With 5, the wait ends once more than five seconds have passed, even if a handle is still
    // pending. Its load is not cancelled. With 0 or less there is no limit.
    if (overTime > 0.0f && (WallClock::UtcNow() - start).TotalSeconds() > overTime) break;
    co_yield nullptr;
  }
}

}  // namespace RQFrame
