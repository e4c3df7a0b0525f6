/*
 * Whether a node may be used or hit is worked out on each query, by a walk from the node up to its
 * root. Nothing is cached, so listeners are told when the interaction answer may have changed.
 * Changes to alpha or to the public fields send no notice.
 */
#include "engine/ui/canvas/CanvasGroup.h"

#include "base/reflection/Register.h"
#include "engine/ui/Running.h"

namespace Engine {

RQ_CLASS(CanvasGroup, Component)
    .Property("Alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
    .Property("Interactable", &CanvasGroup::Interactable, &CanvasGroup::SetInteractable)
    .Field("BlocksRaycasts", &CanvasGroup::BlocksRaycasts)
    .Field("IgnoreParentGroups", &CanvasGroup::IgnoreParentGroups);

void CanvasGroup::SetInteractable(bool interactable) {
  // The value is stored even while the group is not running; `OnEnabled` gives the notice later if
  // it is false.
  if (std::exchange(interactable_, interactable) != interactable && IsActiveAndEnabled()) NotifyListeners();
}

bool CanvasGroup::AllowsInteraction(Handle<Transform> node) { return AllAbove(node, &CanvasGroup::interactable_); }

bool CanvasGroup::AllowsRaycasts(Handle<Transform> node) { return AllAbove(node, &CanvasGroup::BlocksRaycasts); }

bool CanvasGroup::AllAbove(Handle<Transform> node, bool CanvasGroup::* permission) {
  for (; node; node = node->Parent()) {
    const auto* group = FindRunning<CanvasGroup>(*node->GetSceneObject());
    // The nearest group that forbids or ignores its parents decides, while a permitting one passes
    // the question up.
    if (group && (!(group->*permission) || group->IgnoreParentGroups)) return group->*permission;
  }
  return true;
}

void CanvasGroup::OnEnabled() {
  if (!interactable_ || IgnoreParentGroups) NotifyListeners();
}

void CanvasGroup::OnDisabled() {
  if (!interactable_ || IgnoreParentGroups) NotifyListeners();
}

void CanvasGroup::NotifyListeners() {
  for (const auto& listener : GetComponentsInChildren<ICanvasGroupListener>()) {
    if (listener) listener->OnCanvasGroupChanged();
  }
}

}  // namespace Engine
