/*
 * Wraps handlers so that the click sound runs first, attaches them to click events, and gives
 * controls a press effect. The variants for buttons and toggles all pass through the two plain
 * sound functions, so the order of sound and action is the same everywhere. The variant against
 * rapid clicks adds a shared cooldown object that outlives the call, held by the handler. The rest
 * walks and resets transform trees.
 */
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
  // The result is null only when there is no such component and none may be added.
  return existing || !add_if_missing ? existing : control.GetSceneObject()->AddComponent<UIButtonScale>();
}

/// Keeps a button disabled for a while after each click. One serves all the clicks, so the owner is left with a single
/// destroy callback however long it lives.
class Cooldown : public Object {
 public:
  Cooldown(Handle<Button> button, Handle<RQBehaviour> owner, float seconds)
      : button_(button), owner_(owner), seconds_(seconds) {}

  void Begin() {
    // The click's own handler may have destroyed either of the two.
    if (!button_) return;
    // Disabling comes before the look at the owner: without an owner nothing is scheduled, and the
    // button stays disabled.
    button_->SetEnabled(false);
    if (!owner_) return;
    // At most one delay is pending, so an older one cannot enable the button in the middle of a
    // newer interval.
    Cancel();
    const Action enable = Bind(button_, [button = button_] { button->SetEnabled(true); });
    delay_ = RQScheduler::delay(owner_->GetSceneObject(), seconds_, enable);
  }

  // The exchange forgets the handler, so the same delay is not unscheduled twice.
  void Cancel() { RQScheduler::unschedule(std::exchange(delay_, nullptr)); }

 private:
  Handle<Button> button_;
  Handle<RQBehaviour> owner_;
  float seconds_;
  std::shared_ptr<RQScheduler::Handler> delay_;
};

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
  // The action is wired in either case. Passing false keeps a new component from being added here,
  // which tells one that was there before, and keeps its own target and scale, from the one added
  // below.
  if (const auto existing = AddSoundUIClick(btn, std::move(action), false)) return existing;
  const auto added = PressScaleOf(*btn, true);
  if (btn->GetTransform()->ChildCount() > 0) {
    // This must be set before the component's first frame, when an empty target becomes the
    // button's own node.
    added->target = btn->GetTransform()->GetChild(0);
    added->scale = scale;
  }
  return added;
}

void ExtendsUtils::AddAntiFrequentClick(Handle<Button> btn, Action action, Handle<RQBehaviour> behaviour, bool isScale,
                                        float intervalSeconds) {
  // The button is looked at first, so a call that lacks both does nothing instead of throwing.
  if (!btn) return;
  if (!behaviour) throw ArgumentNullError("behaviour");
  const auto cooldown = New<Cooldown>(btn, behaviour, intervalSeconds);
  // Registered once here and not at each click, so that the owner's list of destroy calls does not
  // grow.
  behaviour->AddDestroyCall(Bind(cooldown, &Cooldown::Cancel));
  const auto handler = [action = std::move(action), cooldown] {
    action();
    cooldown->Begin();
  };
  // A click thus runs the sound, then the action, then the cooldown. The interval starts when the
  // action has returned.
  AddSoundUIClick(btn, handler, isScale);
}

ExtendsUtils::Nodes ExtendsUtils::GetAllChildNode(Handle<Transform> parentNode) {
  Nodes nodes;
  GetAllChildRecursionUnit(parentNode, nodes);
  return nodes;
}

ExtendsUtils::Nodes& ExtendsUtils::GetAllChildRecursionUnit(Handle<Transform> parentNode, Nodes& inputList) {
  // For A with the children B and C, where B has the child D, the list becomes A, B, D, C. The
  // node must exist, as it is dereferenced next.
  inputList.push_back(parentNode);
  for (const auto& child : parentNode->ChildObjects()) GetAllChildRecursionUnit(child->GetTransform(), inputList);
  return inputList;
}

void ExtendsUtils::Reset(Handle<Transform> obj) { SceneObjectUtils::ResetTransform(obj); }
