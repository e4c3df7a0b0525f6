/*
 * Loads the transition templates and relays the steps of a stage load to the game's handlers.
 * `Initialize` asks for each template and retains it; an arrival calls `OnResLoaded`, which sets
 * `Loaded` once all are in. `NotifyStageStep` records a step before raising it, whereas `Hide`
 * raises its own step and leaves `CurStep` alone.
 */
#include "stage/runner/Transition.h"

#include "assets/service/IAssetService.h"
#include "base/reflection/Register.h"
#include "ui/popups/PopLayout.h"

namespace RQFrame {
namespace {

/// Each has a bundle of its own, named after it.
constexpr std::pair<const char*, std::shared_ptr<LoadedAsset> Transition::*> kTemplates[] = {
    {"match_transition_panel", &Transition::matchTransitionAsset},
    {"match_transition_vs", &Transition::matchTransitionVS},
    {"transition_panel", &Transition::transitionAsset},
};
constexpr char kBundleFolder[] = "prefab/ui/transition/";

}  // namespace

RQ_ENUM(STAGE_STEP, STAGE_STEP_INIT, STAGE_STEP_START, STAGE_STEP_LOAD_SCENE, STAGE_STEP_LOAD_CONTENT, STAGE_STEP_END,
        STAGE_STEP_HIDE);
RQ_CLASS(Transition, ITransition);

Steps Transition::Initialize() {
  auto* assets = Services::GetAssetService();
  if (!assets) throw InvalidOperationError("no asset service is registered");
  const auto on_loaded = [this](const std::shared_ptr<SceneObject>&, const std::string&) { OnResLoaded(); };
  for (const auto& [name, field] : kTemplates) {
    this->*field =
        assets->LoadAsset<SceneObject>(kBundleFolder + std::string(name), name, Bind(this, on_loaded), false);
    ExtendRefCount::Retain(this->*field);
  }
  co_return;
}

void Transition::OnResLoaded() {
  const auto has_arrived = [this](const auto& entry) {
    const auto& asset = this->*entry.second;
    // The null check covers an arrival that comes while `Initialize` has not yet filled every
    // field.
    return asset && asset->IsLoaded();
  };
  if (std::ranges::all_of(kTemplates, has_arrived)) Loaded = true;
}

void Transition::Hide() {
  // The list is emptied before the loop, so a `Hide` called from within a `Dispose` finds nothing
  // to dispose twice.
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
