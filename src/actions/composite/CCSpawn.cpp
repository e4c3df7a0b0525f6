/*
 * Runs actions side by side by giving them all the same progress. This keeps their pace because
 * shorter ones are first padded to the longest duration. Each start sets `is_fresh_` and the first
 * update clears it, which lets instant children act once per start.
 */
#include "actions/composite/CCSpawn.h"

#include <algorithm>

#include "actions/composite/Children.h"

namespace RQAction {

CCSpawn::CCSpawn(const std::vector<FiniteActionPointer>& actions) {
  auto [one, two] = NestedLeft<CCSpawn>(actions);
  InitOneTwo(std::move(one), std::move(two));
}

bool CCSpawn::InitOneTwo(FiniteActionPointer one, FiniteActionPointer two) {
  // Measured before the moves below, which leave the arguments null. With durations of 1 and 3,
  // the first gets a delay of 2.
  const float longest = std::max(Required(one).Duration, Required(two).Duration);
  one_ = Lengthened(std::move(one), longest);
  two_ = Lengthened(std::move(two), longest);
  return InitWithDuration(longest);
}

void CCSpawn::StartWithTarget(CCNode* target) {
  CCActionInterval::StartWithTarget(target);
  is_fresh_ = true;
  one_->StartWithTarget(target);
  two_->StartWithTarget(target);
}

void CCSpawn::Stop() {
  one_->Stop();
  two_->Stop();
  CCActionInterval::Stop();
}

void CCSpawn::Update(float time) {
  // Read once for both children: a second exchange would give false, and an instant second child
  // would never act.
  const bool is_first = std::exchange(is_fresh_, false);
  UpdateChild(*one_, time, is_first);
  UpdateChild(*two_, time, is_first);
}

/// By index and with a pin, because the caller shares the list and a callback may change it.
void CCParallel::ForEachAction(auto visit) const {
  for (size_t i = 0; i < actions_->size(); ++i) {
    const FiniteActionPointer action = (*actions_)[i];
    visit(Required(action));
  }
}

CCParallel::CCParallel(SharedList<FiniteActionPointer> actions) : actions_(std::move(actions)) {
  float longest = 0.0f;
  ForEachAction([&](CCFiniteTimeAction& action) { longest = std::max(longest, action.Duration); });
  // Needs the longest duration of the whole list, hence a second pass. The first has already put
  // each entry through `Required`.
  for (auto& action : *actions_) action = Lengthened(action, longest);
  InitWithDuration(longest);
}

CCParallel& CCParallel::operator=(const CCParallel& other) {
  CopyableAs::operator=(other);
  // Copies the actions too, since two composites that ran the same children would restart and move
  // each other's.
  actions_ = other.CopiesOfActions();
  return *this;
}

void CCParallel::StartWithTarget(CCNode* target) {
  CCActionInterval::StartWithTarget(target);
  is_fresh_ = true;
  ForEachAction([target](CCFiniteTimeAction& action) { action.StartWithTarget(target); });
}

void CCParallel::Stop() {
  ForEachAction([](CCFiniteTimeAction& action) { action.Stop(); });
  CCActionInterval::Stop();
}

void CCParallel::Update(float time) {
  const bool is_first = std::exchange(is_fresh_, false);
  ForEachAction([=](CCFiniteTimeAction& action) { UpdateChild(action, time, is_first); });
}

// A padded action is a sequence, so its reverse has the delay in front: with lengths of 1 and 3,
// the shorter one waits for 2 and then runs.
FiniteActionPointer CCParallel::Reverse() {
  std::vector<FiniteActionPointer> reversed;
  ForEachAction([&](CCFiniteTimeAction& action) { reversed.push_back(action.Reverse()); });
  return New<CCParallel>(std::move(reversed));
}

std::vector<FiniteActionPointer> CCParallel::CopiesOfActions() const {
  std::vector<FiniteActionPointer> copies;
  ForEachAction([&](CCFiniteTimeAction& action) { copies.push_back(Cast<CCFiniteTimeAction>(action.Copy())); });
  return copies;
}

}  // namespace RQAction
