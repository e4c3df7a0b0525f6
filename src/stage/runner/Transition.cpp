#include "stage/runner/Transition.h"

#include "assets/service/IAssetService.h"
#include "base/reflection/Register.h"
#include "ui/popups/PopLayout.h"

namespace RQFrame {
namespace {

/// Each has a bundle of its own, named after it.
constexpr std::array kTemplateNames = {"match_transition_panel", "match_transition_vs", "transition_panel"};
constexpr char kBundleFolder[] = "prefab/ui/transition/";

}  // namespace

RQ_ENUM(STAGE_STEP, STAGE_STEP_INIT, STAGE_STEP_START, STAGE_STEP_LOAD_SCENE, STAGE_STEP_LOAD_CONTENT, STAGE_STEP_END,
        STAGE_STEP_HIDE);
RQ_CLASS(Transition, ITransition);

Steps Transition::Initialize() {
  auto* assets = Services::GetAssetService();
  if (!assets) throw InvalidOperationError("no asset service is registered");
  const auto on_loaded = [this](const std::shared_ptr<SceneObject>&, const std::string&) { OnResLoaded(); };
  for (size_t index = 0; index < templates_.size(); ++index) {
    const std::string name = kTemplateNames[index];
    templates_[index] = assets->LoadAsset<SceneObject>(kBundleFolder + name, name, Bind(this, on_loaded), false);
    ExtendRefCount::Retain(templates_[index]);
  }
  co_return;
}

void Transition::OnResLoaded() {
  if (std::ranges::all_of(templates_, [](const auto& asset) { return asset && asset->IsLoaded(); })) Loaded = true;
}

void Transition::Hide() {
  for (const auto& popup : std::exchange(popLayoutList, {})) {
    if (popup) popup->Dispose();
  }
  EventRaise(STAGE_STEP::STAGE_STEP_HIDE);
}

void Transition::NotifyStageStep(STAGE_STEP step) {
  CurStep = step;
  EventRaise(step);
}

Value Transition::AddEventRaise(TransitionHandler action) {
  EventRaise += action;
  return Value::Of(action);
}

}  // namespace RQFrame
