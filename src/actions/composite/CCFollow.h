#pragma once

#include "actions/model/CCAction.h"
#include "actions/values/CCRect.h"

namespace RQAction {

/// Scrolls its node so that another stays in the middle of a 1334 x 750 screen. It keeps the followed node alive, and
/// runs until it is removed.
class CCFollow : public CopyableAs<CCFollow, CCAction> {
 public:
  /// Whether scrolling stops at the edges of the world.
  bool BoundarySet = false;

  /// `world` is `CCRect::Zero` for a world without edges. Along an axis where it is smaller than the screen it is
  /// centred.
  CCFollow(std::shared_ptr<CCNode> followed, CCRect world) { InitWithTarget(std::move(followed), world); }

  bool InitWithTarget(std::shared_ptr<CCNode> followed, CCRect world);

  bool IsDone() const override;
  void Step(float dt) override;

 private:
  CCNode& Followed() const;

  std::shared_ptr<CCNode> followed_;
  CCPoint lowest_;  // the range of the node's position
  CCPoint highest_;
  bool is_fully_covered_ = false;
};

}  // namespace RQAction
