#include "engine/animation/Animator.h"

#include "base/reflection/Register.h"
#include "engine/EngineLog.h"

namespace Engine {

RQ_CLASS(AnimatorTransition)
    .Field("To", &AnimatorTransition::To)
    .Field("When", &AnimatorTransition::When)
    .Field("Is", &AnimatorTransition::Is)
    .Field("AtEnd", &AnimatorTransition::AtEnd);
RQ_CLASS(AnimatorState)
    .Field("Name", &AnimatorState::Name)
    .Field("Clip", &AnimatorState::Clip)
    .Field("Transitions", &AnimatorState::Transitions)
    .Field("Behaviours", &AnimatorState::Behaviours);
RQ_CLASS(AnimatorController, Asset).Field("States", &AnimatorController::States);
RQ_CLASS(Animator, Component).Property("Controller", &Animator::Controller, &Animator::SetController);

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
  controller_ = std::move(controller);
  state_ = requested_ = nullptr;
  behaviours_.clear();
  if (!controller_ || controller_->States.empty()) return;

  requested_ = &controller_->States.front();
  for (const AnimatorState& state : controller_->States) {
    for (const std::string& name : state.Behaviours) {
      const Type* type = Type::Find(name);
      if (type && type->IsA(ClassOf<StateBehaviour>())) {
        behaviours_.emplace_back(&state, Cast<StateBehaviour>(type->Create()));
      } else {
        EngineLog::Warning("The state " + state.Name + " names " + name + ", which is not a state behaviour");
      }
    }
  }
}

const AnimatorState* Animator::FindState(std::string_view name) const {
  if (!controller_) return nullptr;
  const auto found = std::ranges::find(controller_->States, name, &AnimatorState::Name);
  return found == controller_->States.end() ? nullptr : &*found;
}

void Animator::Play(std::string_view state) {
  if (const AnimatorState* found = FindState(state)) {
    requested_ = found;
  } else {
    EngineLog::Warning(ToString() + " has no state named " + std::string(state));
  }
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
  if (!state_ || layer != 0) return {};
  const float length = state_->Clip ? state_->Clip->Length() : 0.0f;
  return {state_->Name, length > 0.0f ? time_ / length : 1.0f};
}

void Animator::SetBool(std::string_view parameter, bool value) {
  if (value) {
    true_parameters_.emplace(parameter);
  } else if (const auto found = true_parameters_.find(parameter); found != true_parameters_.end()) {
    true_parameters_.erase(found);
  }
}

void Animator::Advance(float seconds) {
  const auto controller = controller_;  // a behaviour may replace it
  time_ += seconds;
  if (const AnimatorState* next = NextState()) {
    Enter(*next);
  } else if (!behaviours_.empty()) {
    Tell(state_, &StateBehaviour::OnStateUpdate, CurrentState());
  }
  if (state_ && IsAlive(state_->Clip)) state_->Clip->Sample(GetSceneObject(), time_);
}

const AnimatorState* Animator::NextState() {
  if (requested_ || !state_) return std::exchange(requested_, nullptr);
  for (const AnimatorTransition& transition : state_->Transitions) {
    if (!transition.When.empty() && GetBool(transition.When) != transition.Is) continue;
    if (!transition.AtEnd || !state_->Clip || time_ >= state_->Clip->Length()) return FindState(transition.To);
  }
  return nullptr;
}

void Animator::Enter(const AnimatorState& state) {
  const AnimatorStateInfo left_info = CurrentState();
  const AnimatorState* left = std::exchange(state_, &state);
  time_ = 0.0f;
  Tell(left, &StateBehaviour::OnStateExit, left_info);
  Tell(&state, &StateBehaviour::OnStateEnter, CurrentState());
}

void Animator::Tell(const AnimatorState* state, Notice notice, const AnimatorStateInfo& info) {
  // By index, and by value: a behaviour may replace the controller, and with it this list.
  for (size_t index = 0; index < behaviours_.size(); ++index) {
    const auto [owner, behaviour] = behaviours_[index];
    if (owner == state) Guarded([&] { ((*behaviour).*notice)(this, info, 0); });
  }
}

}  // namespace Engine
