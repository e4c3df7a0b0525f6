/*
 * Takes a component through its stages and runs its hooks and routines. `Reconcile` compares what
 * the stage, the enabled flag and the object call for with what is running, and runs the hooks
 * that close the difference. Destruction uses the same path: the stage becomes `Ended` first, so a
 * running component is disabled before its last hook. Since hooks may call back into the
 * component, its state is updated before they run.
 */
#include "engine/scene/Component.h"

#include "base/reflection/Register.h"
#include "engine/EngineLog.h"
#include "engine/scene/ComponentSchedule.h"
#include "engine/scene/Scene.h"

namespace Engine {

RQ_CLASS(Component, EngineObject)
    .Property("Enabled", &Component::Enabled, &Component::SetEnabled)
    .Property("IsActiveAndEnabled", &Component::IsActiveAndEnabled)
    .Property("SceneObject", &Component::GetSceneObject)
    .Property("Transform", &Component::GetTransform);

Handle<Transform> Component::GetTransform() const { return owner_->GetTransform(); }

Handle<RectTransform> Component::GetRectTransform() const { return owner_->GetRectTransform(); }

const std::string& Component::Name() const { return owner_.Peek() ? owner_->Name() : EngineObject::Name(); }

void Component::SetName(std::string name) { owner_->SetName(std::move(name)); }

void Component::SetEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) != enabled) Reconcile();
}

RoutineHandle Component::StartRoutine(Steps steps) { return Start(std::move(steps), ""); }

RoutineHandle Component::StartRoutineByName(std::string_view method, const Value& argument) {
  const Member* member = GetClass().FindMember(method);
  if (!member || member->Kind() != MemberKind::Method || member->ValueType() != TypeOf<Steps>()) {
    EngineLog::Error(ToString() + " has no routine named " + std::string(method));
    return nullptr;
  }
  const Value steps = member->Call(this, std::span(&argument, member->Parameters().empty() ? 0 : 1));
  return Start(steps.As<Steps>(), std::string(method));
}

RoutineHandle Component::Start(Steps steps, std::string name) {
  if (!steps) throw ArgumentNullError("steps");
  if (stage_ == Stage::Ended || !owner_ || !owner_->ActiveInHierarchy()) {
    EngineLog::Error("A routine cannot start on " + ToString() + ", which is inactive");
    return nullptr;
  }
  // Finished routines are swept only when the list would grow, which keeps a start cheap on a busy host.
  if (routines_.size() == routines_.capacity()) {
    std::erase_if(routines_, [](const RoutineHandle& routine) { return routine->IsDone(); });
    // With 8 of 8 still running, the room grows to 16. With 3 left, the 8 places stay, and five
    // starts fit before the next sweep, this one included.
    routines_.reserve(2 * routines_.size());
  }
  // A copy of the handle, because the first step may start more routines and so move the list's
  // elements.
  const RoutineHandle routine = routines_.emplace_back(New<RunningRoutine>(std::move(steps), std::move(name)));
  routine->Start();
  return routine;
}

void Component::StopRoutine(const RoutineHandle& routine) {
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): stopping may overwrite the caller's handle
  if (const RoutineHandle held = routine) held->Stop();
}

void Component::StopRoutineByName(std::string_view method) {
  for (const RoutineHandle& routine : std::vector(routines_)) {
    // Routines started without a name have an empty one, which must not match.
    if (!method.empty() && routine->Name() == method) routine->Stop();
  }
}

void Component::StopAllRoutines() {
  for (const RoutineHandle& routine : std::exchange(routines_, {})) routine->Stop();
}

void Component::DestroyNow() {
  if (stage_ == Stage::Ended) return;
  // The owner may let go of the component below while one of its methods is still running, so its
  // memory is secured first.
  Destruction::KeepUntilEndOfFrame(shared_from_this());
  End();
  if (SceneObject* owner = owner_.Peek()) owner->Forget(*this);
  // Last, so that handles are still live in the hooks that `End` runs.
  MarkDestroyed();
}

void Component::Reconcile() {
  const auto object_is_active = [this] { return owner_ && owner_->ActiveInHierarchy(); };

  if (stage_ == Stage::Attached && object_is_active()) {
    // In this stage a nested call neither creates again nor enables. If the hook destroys the
    // component, the stage is no longer `Creating` and must stay as it is.
    stage_ = Stage::Creating;
    Guarded([this] { OnCreated(); });
    if (stage_ == Stage::Creating) stage_ = Stage::Created;
  }

  // The object is asked again, since `OnCreated` may have deactivated it.
  const bool should_run = (stage_ == Stage::Created || stage_ == Stage::Started) && enabled_ && object_is_active();
  if (should_run == std::exchange(is_running_, should_run)) return;
  if (should_run) {
    ComponentSchedule::Instance().Join(*this);
    Guarded([this] { OnEnabled(); });
  } else {
    ComponentSchedule::Instance().Leave(*this);
    Guarded([this] { OnDisabled(); });
  }
}

void Component::End() {
  const Stage before = std::exchange(stage_, Stage::Ended);
  if (before == Stage::Ended) return;
  Reconcile();
  StopAllRoutines();
  // A component that ends inside `OnCreated` is past `Attached` and gets `OnDestroyed`.
  Guarded([&] { before == Stage::Attached ? OnDiscarded() : OnDestroyed(); });
}

void Component::Notify(void (Component::*hook)()) {
  if (stage_ != Stage::Attached && stage_ != Stage::Ended) Guarded([&] { (this->*hook)(); });
}

}  // namespace Engine
