#pragma once

#include <climits>
#include <map>

#include "actions/model/CCAction.h"
#include "actions/nodes/TargetObject.h"
#include "actions/scheduling/ICCSelectorProtocol.h"
#include "actions/values/CCAffineTransform.h"
#include "base/values/Value.h"

namespace RQAction {

class CCActionManager;
class CCCamera;
class CCScheduler;

/// What actions act on and timers are filed under. It draws nothing, and need not be bound to a scene object.
///
/// Its actions and timers keep it alive, so a node can be started and forgotten. They run on after the scene object has
/// been destroyed, until they end or the node is cleaned up or disposed. Main thread only.
class CCNode : public TargetObject, public ICCSelectorProtocol {
 public:
  static constexpr int kCCNodeTagInvalid = -1;

  /// Free for the caller.
  std::string Name;
  Value UserData;
  Value UserObject;
  /// What the camera actions move; null until the caller gives the node one.
  std::shared_ptr<CCCamera> Camera;

  virtual bool Init() { return true; }
  /// Always true: nodes are held still by `PauseSchedulerAndActions`.
  bool IsRunning() const { return true; }

  // Actions.

  /// Starts the action inside the call, and returns it.
  std::shared_ptr<CCAction> RunAction(std::shared_ptr<CCAction> action);
  void StopAllActions();
  void StopAction(const std::shared_ptr<CCAction>& action);
  void StopActionByTag(int tag);
  std::shared_ptr<CCAction> GetActionByTag(int tag) const;
  int NumberOfRunningActions() const;

  // Timers. Every call makes a timer of its own, and returns the selector that `Unschedule` knows it by; that is never
  // the one that was passed in.

  /// For ever; with an interval of 0, in every frame.
  CCSelector Schedule(CCSelector selector, float interval = 0.0f);
  /// `repeat` + 1 calls, the first after `delay` if that is above 0.
  CCSelector Schedule(CCSelector selector, float interval, uint32_t repeat, float delay);
  CCSelector ScheduleOnce(CCSelector selector, float delay) { return Schedule(std::move(selector), 0.0f, 0, delay); }
  void Unschedule(const CCSelector& scheduled);
  /// The timers and the per-frame update.
  void UnscheduleAllSelectors();

  /// Has `Update` called every frame, lower priorities first.
  void ScheduleUpdate() { ScheduleUpdateWithPriority(0); }
  void ScheduleUpdateWithPriority(int priority);
  void UnscheduleUpdate();
  void Update(float) override {}

  // Both together.

  void PauseSchedulerAndActions();
  void ResumeSchedulerAndActions();
  /// Ends all timers and actions; the node can be used again.
  void Cleanup();
  void Dispose() override;

  /// The process-wide ones, unless the node has been given another that still exists: whoever ticks that owns it.
  /// Changing one ends what the node has running on the old one.
  std::shared_ptr<CCActionManager> ActionManager() const;
  void SetActionManager(const std::shared_ptr<CCActionManager>& manager);
  std::shared_ptr<CCScheduler> Scheduler() const;
  void SetScheduler(const std::shared_ptr<CCScheduler>& scheduler);

  // Bookkeeping for games that arrange nodes themselves. The hierarchy and the drawing order are the scene objects',
  // so none of this shows, and a node has no parent to be removed from.

  int ZOrder = 0;

  uint32_t OrderOfArrival() const { return order_of_arrival_; }
  virtual void ReorderChild(CCNode& child, int z_order);
  /// -1, 0 or 1: by z-order, then by order of arrival.
  virtual int Compare(const CCNode& first, const CCNode& second) const;
  int LocalMaxZForChildren() const { return INT_MIN; }
  int LocalMInZForChildren() const { return INT_MAX; }

  void ChangedChildTag(const std::shared_ptr<CCNode>& child, int old_tag, int new_tag);
  /// The child that has had the tag longest, or null.
  std::shared_ptr<CCNode> GetChildByTag(int tag) const;
  void RemoveFromParent() { RemoveFromParentAndCleanup(true); }
  void RemoveFromParentAndCleanup(bool /*cleanup*/) {}

  virtual bool HasFocus() const { return has_focus_; }
  virtual void SetHasFocus(bool has_focus) { has_focus_ = has_focus; }
  virtual bool CanReceiveFocus() const { return Visible(); }
  virtual float VertexZ() const { return vertex_z_; }
  virtual void SetVertexZ(float z) { vertex_z_ = z; }
  virtual CCPoint AnchorPointInPoints() const { return CCPoint::Zero; }
  virtual void Draw() {}

  void SetTransform(const CCAffineTransform& transform);
  const CCAffineTransform& AdditionalTransform() const { return additional_transform_; }
  void SetAdditionalTransform(const CCAffineTransform& transform);
  virtual void ForceTransformRefresh();

 protected:
  /// What a subclass that draws has to work out again.
  struct DirtyFlags {
    bool Transform = false;
    bool AdditionalTransform = false;
    bool WorldTransform = true;
    bool Inverse = true;
    bool ChildOrder = false;
  };

  DirtyFlags dirty_;
  CCAffineTransform affine_transform_ = CCAffineTransform::Identity;

 private:
  std::weak_ptr<CCActionManager> action_manager_;
  std::weak_ptr<CCScheduler> scheduler_;
  std::multimap<int, std::shared_ptr<CCNode>> children_by_tag_;
  CCAffineTransform additional_transform_;
  uint32_t order_of_arrival_ = 0;
  float vertex_z_ = 0.0f;
  bool has_focus_ = false;
};

}  // namespace RQAction
