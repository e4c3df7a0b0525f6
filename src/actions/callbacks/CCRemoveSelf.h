#pragma once

#include "actions/model/CCFiniteTimeAction.h"
#include "actions/nodes/CCNode.h"

namespace RQAction {

/// Asks the node to leave its parent, which a node does not have. It does not destroy the scene object: do that from
/// a `CCCallFunc`.
class CCRemoveSelf : public CopyableAs<CCRemoveSelf, CCActionInstant> {
 public:
  explicit CCRemoveSelf(bool needs_cleanup = true) { Init(needs_cleanup); }

  bool Init(bool needs_cleanup) {
    needs_cleanup_ = needs_cleanup;
    return true;
  }

  void Update(float) override { RequiredTarget().RemoveFromParentAndCleanup(needs_cleanup_); }

 private:
  bool needs_cleanup_ = true;
};

}  // namespace RQAction
