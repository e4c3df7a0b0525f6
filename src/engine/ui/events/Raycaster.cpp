/*
 * Keeps the process-wide list of enabled raycasters, which the event system goes through in order.
 * That order settles ties, since hits that are otherwise equal are ranked by their index.
 */
#include "engine/ui/events/Raycaster.h"

#include "base/ProcessWide.h"
#include "base/reflection/Register.h"

namespace Engine {
namespace {

struct RunningRaycasters : std::vector<Handle<Raycaster>> {};

}  // namespace

RQ_CLASS(Raycaster, Component).Property("EventCamera", &Raycaster::EventCamera);

const std::vector<Handle<Raycaster>>& Raycaster::AllRunning() { return ProcessWide<RunningRaycasters>(); }

void Raycaster::OnEnabled() {
  auto& running = ProcessWide<RunningRaycasters>();
  const auto age = [](Handle<Raycaster> raycaster) { return raycaster->GetSceneObject().Id(); };
  // Ids run from high to low, and equal ones keep their order of arrival: into 30, 20, 10, another
  // 20 goes just before the 10.
  running.emplace(std::ranges::upper_bound(running, age(this), std::greater(), age), this);
}

void Raycaster::OnDisabled() { std::erase(ProcessWide<RunningRaycasters>(), this); }

}  // namespace Engine
