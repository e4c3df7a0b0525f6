/*
 * Keeps the running components in one roster per per-frame hook, and new ones in a waiting list
 * until they are started. Each component remembers its place in every roster, so it can leave
 * without a search. Leaving only blanks the entry, and the gaps are closed before the next pass
 * over that roster.
 */
#include "engine/scene/ComponentSchedule.h"

#include "base/ProcessWide.h"
#include "engine/EngineLog.h"

namespace Engine {

ComponentSchedule& ComponentSchedule::Instance() { return ProcessWide<ComponentSchedule>(); }

void ComponentSchedule::Join(Component& component) {
  if (component.stage_ != Component::Stage::Started) {
    not_started_.emplace_back(&component);
    return;
  }
  for (size_t hook = 0; hook < rosters_.size(); ++hook) {
    if (!component.has_hook_[hook]) continue;
    component.schedule_place_[hook] = static_cast<int32_t>(rosters_[hook].Components.size());
    rosters_[hook].Components.push_back(&component);
  }
}

void ComponentSchedule::Leave(Component& component) {
  for (size_t hook = 0; hook < rosters_.size(); ++hook) {
    const int32_t place = std::exchange(component.schedule_place_[hook], -1);
    if (place < 0) continue;
    rosters_[hook].Components[place] = nullptr;
    rosters_[hook].HasGaps = true;
  }
}

void ComponentSchedule::StartPending() {
  // By index: the list grows while it is walked.
  for (size_t index = 0; index < not_started_.size(); ++index) {
    Component* component = not_started_[index].Get();
    // A component that was disabled and enabled again while waiting is listed twice; the second
    // entry finds it started and is skipped.
    if (!component || !component->is_running_ || component->stage_ != Component::Stage::Created) continue;
    // Set before `Join`, which would otherwise put it back on the waiting list.
    component->stage_ = Component::Stage::Started;
    Join(*component);
    Guarded([component] { component->OnStarted(); });
  }
  not_started_.clear();
}

void ComponentSchedule::Run(Hook hook) {
  static constexpr std::array kMethods = {&Component::OnPhysicsStep, &Component::OnFrame, &Component::OnLateFrame};
  const auto number = static_cast<size_t>(hook);
  CloseGaps(number);

  const auto method = kMethods[number];
  const std::vector<Component*>& components = rosters_[number].Components;
  // The count is fixed beforehand, and indexing survives a roster that grows during the pass.
  for (size_t index = 0, count = components.size(); index < count; ++index) {
    if (Component* component = components[index]) Guarded([&] { (component->*method)(); });
  }
}

void ComponentSchedule::CloseGaps(size_t hook) {
  Roster& roster = rosters_[hook];
  if (!std::exchange(roster.HasGaps, false)) return;
  std::erase(roster.Components, nullptr);
  int32_t place = 0;
  // After [A, null, B] closes up, B's place goes from 2 to 1.
  for (Component* component : roster.Components) component->schedule_place_[hook] = place++;
}

}  // namespace Engine
