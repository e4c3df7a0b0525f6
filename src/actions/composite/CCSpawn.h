#pragma once

#include "actions/model/Inner.h"

namespace RQAction {

/// Two actions side by side. The shorter is followed by a delay, so that it keeps its own pace. Longer lists nest to
/// the left.
class CCSpawn : public CopyableAs<CCSpawn, CCActionInterval> {
 public:
  CCSpawn(FiniteActionPointer one, FiniteActionPointer two) { InitOneTwo(std::move(one), std::move(two)); }
  /// `OutOfRangeError` for an empty list.
  explicit CCSpawn(const std::vector<FiniteActionPointer>& actions);

  bool InitOneTwo(FiniteActionPointer one, FiniteActionPointer two);

  void StartWithTarget(CCNode* target) override;
  void Stop() override;
  void Update(float time) override;
  FiniteActionPointer Reverse() override { return New<CCSpawn>(one_.Reversed(), two_.Reversed()); }

 private:
  Inner<CCFiniteTimeAction> one_;
  Inner<CCFiniteTimeAction> two_;
  bool is_fresh_ = true;
};

/// Any number of actions side by side, without nesting.
class CCParallel : public CopyableAs<CCParallel, CCActionInterval> {
 public:
  CCParallel() = default;
  /// Keeps the list, and replaces each action in it that is shorter than the longest by one with a delay behind it.
  explicit CCParallel(SharedList<FiniteActionPointer> actions);
  CCParallel(const CCParallel& other) : CopyableAs(other), actions_(other.CopiesOfActions()) {}
  CCParallel& operator=(const CCParallel& other);

  void StartWithTarget(CCNode* target) override;
  void Stop() override;
  void Update(float time) override;
  FiniteActionPointer Reverse() override;

 private:
  std::vector<FiniteActionPointer> CopiesOfActions() const;
  void ForEachAction(auto visit) const;

  SharedList<FiniteActionPointer> actions_;
  bool is_fresh_ = true;
};

}  // namespace RQAction
