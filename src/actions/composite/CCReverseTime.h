#pragma once

#include "actions/model/Inner.h"

namespace RQAction {

/// Plays an action from its end to its beginning. A copy shares the inner action, so the two cannot run at once.
class CCReverseTime : public CopyableAs<CCReverseTime, CCActionInterval> {
 public:
  explicit CCReverseTime(FiniteActionPointer action)
      : CopyableAs(Required(action).Duration), inner_(std::move(action)) {}

  void StartWithTarget(CCNode* target) override;
  void Stop() override;
  void Update(float time) override;
  FiniteActionPointer Reverse() override { return Cast<CCFiniteTimeAction>(inner_->Copy()); }

 private:
  FiniteActionPointer inner_;
  bool is_fresh_ = true;
};

}  // namespace RQAction
