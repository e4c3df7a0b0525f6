/*
 * Shows one named set of nodes at a time: everything listed is switched off, then the chosen set
 * is switched on.
 */
#include "widgets/holders/TemplateContentManager.h"

#include <algorithm>

#include "base/reflection/Register.h"

namespace RQFrame {

RQ_CLASS(PSyncObject, Component)
    .Field("nodeName", &PSyncObject::nodeName)
    .Field("desc", &PSyncObject::desc)
    .Field("refuseRemove", &PSyncObject::refuseRemove)
    .Field("refuseResize", &PSyncObject::refuseResize)
    .Field("refuseMove", &PSyncObject::refuseMove)
    .Field("nodeXML", &PSyncObject::nodeXML);
RQ_CLASS(StatedNodeCollection)
    .Field("state", &StatedNodeCollection::state)
    .Field("nodeList", &StatedNodeCollection::nodeList);
RQ_CLASS(TemplateContentManager, Component)
    .Field("states", &TemplateContentManager::states)
    .Method("SwitchState", &TemplateContentManager::SwitchState)
    .Method("ResetState", &TemplateContentManager::ResetState);

void TemplateContentManager::SwitchState(std::string state) {
  // Must come first, so that a node listed in both the old and the new state ends up active.
  ResetState();
  SetStateActive(state, true);
  // Moved only now, since the lookup above still reads the string. Hooks that run during the
  // switch see no current state.
  current_state_ = std::move(state);
}

// The hooks of a node may change the lists, so these two walk copies.

void TemplateContentManager::ResetState() {
  current_state_.reset();
  for (const auto& collection : std::vector(states)) SetStateActive(&collection, false);
}

void TemplateContentManager::SetStateActive(const StatedNodeCollection* collection, bool active) {
  if (!collection) return;
  for (const auto& node : std::vector(collection->nodeList)) {
    // Empty handles in the list are skipped.
    if (node) node->GetSceneObject()->SetActive(active);
  }
}

// The pointer leads into `states`, so it must not be kept across a change to that list.
const StatedNodeCollection* TemplateContentManager::getState(std::string_view state) const {
  const auto found = std::ranges::find(states, state, &StatedNodeCollection::state);
  return found == states.end() ? nullptr : &*found;
}

}  // namespace RQFrame
