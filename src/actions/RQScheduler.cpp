/*
 * Turns calls on a scene object into timers on that object's action node, or into entries in the
 * action driver's queues. The `delay` and `timer` forms all end in `schedule`, which finds the
 * node and returns a handle with the node and the selector, the pair that `unschedule` needs to
 * end the timer.
 */
#include "actions/RQScheduler.h"

#include "actions/GObjectUtils.h"
#include "actions/RQActionBehaviour.h"
#include "engine/scene/Scene.h"
#include "foundation/system/SystemManager.h"

using namespace RQAction;

namespace {

// Lets a callback without arguments serve as a selector by dropping the elapsed time it is given.
CCSelector IgnoringTime(Action callback) {
  return [callback = std::move(callback)](float) { callback(); };
}

}  // namespace

auto RQScheduler::delay(Owner owner, float seconds, Action callback) -> std::shared_ptr<Handler> {
  return delay(owner, seconds, IgnoringTime(std::move(callback)));
}

auto RQScheduler::delay(Owner owner, float seconds, CCSelector callback) -> std::shared_ptr<Handler> {
  // No repeats after the first call, so it comes once, after `seconds`.
  return schedule(owner, seconds, 0.0f, 0, std::move(callback));
}

auto RQScheduler::timer(Owner owner, float interval, Action callback) -> std::shared_ptr<Handler> {
  return timer(owner, interval, IgnoringTime(std::move(callback)));
}

auto RQScheduler::timer(Owner owner, float interval, CCSelector callback) -> std::shared_ptr<Handler> {
  return schedule(owner, 0.0f, interval, -1, std::move(callback));
}

auto RQScheduler::schedule(Owner owner, float delay, float interval, int times, CCSelector callback)
    -> std::shared_ptr<Handler> {
  auto handler = New<Handler>();
  handler->node = GetNode(owner);
  if (!handler->node) return nullptr;
  // `times` counts the repeats after the first call: 2 gives three calls, and -1 becomes the
  // scheduler's mark for endless.
  const uint32_t repeat = times < 0 ? CCScheduler::kCCRepeatForever : times;
  handler->selector = handler->node->Schedule(std::move(callback), interval, repeat, delay);
  return handler;
}

void RQScheduler::unschedule(const Value& handle) {
  const auto handler = Cast<Handler>(handle.AsObject());
  if (!handler || !handler->node) return;
  // Emptying the handler's node makes a second `unschedule` do nothing, and lets go of the node.
  std::exchange(handler->node, nullptr)->Unschedule(handler->selector);
}

void RQScheduler::nextFrame(Owner owner, Action callback) {
  RQActionBehaviour::AddNextCall(owner, std::move(callback));
}

void RQScheduler::late(Owner owner, Action callback) { RQActionBehaviour::AddLateCall(owner, std::move(callback)); }

// A timer asked for with a null or destroyed owner is filed under the system manager's object, so
// clearing that owner does not end it.
void RQScheduler::clear(Owner owner) {
  // Looks the node up without making one, so clearing an object that has no node costs nothing.
  const auto node = GObjectUtils::GetNodeNoCreate(owner);
  if (!node) return;
  node->Cleanup();
  GObjectUtils::ClearObj(owner);
}

std::shared_ptr<CCNode> RQScheduler::GetNode(Owner owner) {
  if (auto node = GObjectUtils::GetNode(owner)) return node;
  const auto* system = SystemManager::Instance();
  return system ? GObjectUtils::GetNode(system->GetSceneObject()) : nullptr;
}
