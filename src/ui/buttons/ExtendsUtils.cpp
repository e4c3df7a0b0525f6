#include "ui/buttons/ExtendsUtils.h"

#include "actions/RQScheduler.h"
#include "foundation/scene/SceneObjectUtils.h"

using namespace RQFrame;

namespace {

template <class... Arguments>
auto AfterClickSound(Delegate<void(Arguments...)> action) {
  return [action = std::move(action)](Arguments... arguments) {
    if (ExtendsUtils::onClickSoundCallback) ExtendsUtils::onClickSoundCallback();
    action(arguments...);
  };
}

Handle<UIButtonScale> PressScaleOf(const Component& control, bool add_if_missing) {
  const auto existing = control.GetComponent<UIButtonScale>();
  return existing || !add_if_missing ? existing : control.GetSceneObject()->AddComponent<UIButtonScale>();
}

void DisableForAWhile(Handle<Button> button, Handle<RQBehaviour> owner, float seconds) {
  // The click's own handler may have destroyed either of the two.
  if (!button) return;
  button->SetEnabled(false);
  if (!owner) return;
  const Action enable = Bind(button, [button] { button->SetEnabled(true); });
  const auto delay = RQScheduler::delay(owner->GetSceneObject(), seconds, enable);
  owner->AddDestroyCall([delay] { RQScheduler::unschedule(delay); });
}

}  // namespace

void ExtendsUtils::AddSoundClick(Multicast<void()>& click, Action action) {
  click += AfterClickSound(std::move(action));
}

void ExtendsUtils::AddToggleSoundClick(Multicast<void(bool)>& click, ToggleAction action) {
  click += AfterClickSound(std::move(action));
}

Handle<UIButtonScale> ExtendsUtils::AddSoundUIClick(Handle<Button> btn, Action action, bool isScale) {
  AddSoundClick(btn->Clicked, std::move(action));
  return PressScaleOf(*btn, isScale);
}

Handle<UIButtonScale> ExtendsUtils::AddToggleSoundUIClick(Handle<Toggle> btn, ToggleAction action, bool isScale) {
  AddToggleSoundClick(btn->ValueChanged, std::move(action));
  return PressScaleOf(*btn, isScale);
}

Handle<UIButtonScale> ExtendsUtils::AddClickWithFirstChildScale(Handle<Button> btn, Action action, float scale) {
  if (!btn) return nullptr;
  if (const auto existing = AddSoundUIClick(btn, std::move(action), false)) return existing;
  const auto added = PressScaleOf(*btn, true);
  if (btn->GetTransform()->ChildCount() > 0) {
    added->target = btn->GetTransform()->GetChild(0);
    added->scale = scale;
  }
  return added;
}

void ExtendsUtils::AddAntiFrequentClick(Handle<Button> btn, Action action, Handle<RQBehaviour> behaviour, bool isScale,
                                        float intervalSeconds) {
  if (!btn) return;
  if (!behaviour) throw ArgumentNullError("behaviour");
  const auto handler = [=] {
    action();
    DisableForAWhile(btn, behaviour, intervalSeconds);
  };
  AddSoundUIClick(btn, handler, isScale);
}

ExtendsUtils::Nodes ExtendsUtils::GetAllChildNode(Handle<Transform> parentNode) {
  Nodes nodes;
  GetAllChildRecursionUnit(parentNode, nodes);
  return nodes;
}

ExtendsUtils::Nodes& ExtendsUtils::GetAllChildRecursionUnit(Handle<Transform> parentNode, Nodes& inputList) {
  inputList.push_back(parentNode);
  for (const auto& child : parentNode->ChildObjects()) GetAllChildRecursionUnit(child->GetTransform(), inputList);
  return inputList;
}

void ExtendsUtils::Reset(Handle<Transform> obj) { SceneObjectUtils::ResetTransform(obj); }
