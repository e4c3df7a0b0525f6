#pragma once

#include <span>

#include "actions/composite/CCSequence.h"

// What the composites share.

namespace RQAction {

/// The two children of the `Pair` that stands for a whole list: the pairs of all but the last, and the last.
template <class Pair>
std::pair<FiniteActionPointer, FiniteActionPointer> NestedLeft(std::span<const FiniteActionPointer> actions) {
  if (actions.empty()) throw OutOfRangeError("The list of actions is empty");
  if (actions.size() == 1) return {actions.front(), New<CCExtraAction>()};
  FiniteActionPointer front = actions.front();
  for (const auto& action : actions.subspan(1, actions.size() - 2)) front = New<Pair>(front, action);
  return {front, actions.back()};
}

/// The action, followed by a delay if it is shorter than `duration`.
inline FiniteActionPointer Lengthened(FiniteActionPointer action, float duration) {
  const float missing = duration - Required(action).Duration;
  return missing > 0 ? New<CCSequence>(action, New<CCDelayTime>(missing)) : action;
}

/// Passes an update on to a child. Even the shortest composite is updated twice, and an instant child must act once.
inline void UpdateChild(CCFiniteTimeAction& child, float time, bool is_first_update) {
  if (is_first_update || !child.IsInstant()) child.Update(time);
}

}  // namespace RQAction
