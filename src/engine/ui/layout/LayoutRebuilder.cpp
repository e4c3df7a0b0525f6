/*
 * Queues the roots of changed layouts and later lays out their trees. MarkDirty climbs from a
 * changed rectangle to the topmost group of an unbroken chain and queues that one. RebuildPending
 * takes the whole queue and passes roots to ForceRebuild, which finishes measuring and applying
 * the widths before it starts on the heights. Measure is what groups use to ask a child for its
 * sizes.
 */
#include "engine/ui/layout/LayoutRebuilder.h"

#include <limits>

#include "base/ProcessWide.h"
#include "base/ScopeExit.h"
#include "engine/EngineLog.h"
#include "engine/ui/Running.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {
namespace {

struct LayoutQueue {
  LayoutQueue() { CanvasSystem::Instance(); }  // which works the queue off

  std::vector<Handle<RectTransform>> Pending;
  /// The root of the tree that is being laid out.
  Handle<RectTransform> Current;
};

/// The largest answer among those of the highest priority.
class Vote {
 public:
  // Negative answers and those of a lower priority are dropped, a higher priority replaces the
  // result, and an equal one keeps the larger. After 80 at priority 0, then 50 and 60 at priority
  // 1, the result is 60. With no valid answer it stays 0.
  void Cast(float answer, int priority) {
    if (answer < 0.0f || priority < priority_) return;
    result_ = std::exchange(priority_, priority) < priority ? answer : std::max(result_, answer);
  }
  float Result() const { return result_; }

 private:
  float result_ = 0.0f;
  int priority_ = std::numeric_limits<int>::min();
};

/// By index, because a controller may change the hierarchy.
void ForEachActiveChild(const SceneObject& object, const auto& visit) {
  const auto& children = object.GetTransform()->ChildObjects();
  for (size_t index = 0; index < children.size(); ++index) {
    if (children[index]->ActiveInHierarchy()) visit(*children[index]);
  }
}

void MeasureGroups(const SceneObject& object, int axis) {
  // Children go first because a group's measurement reads the sizes that nested groups have just
  // stored.
  ForEachActiveChild(object, [axis](const SceneObject& child) { MeasureGroups(child, axis); });
  if (auto* group = FindRunning<LayoutGroup>(object)) group->Remeasure(axis);
}

void Apply(const SceneObject& object, int axis) {
  // Controllers run before the group because they set the rectangle in which the group then places
  // its children. The children follow last, when their own rectangles are settled.
  ForEachRunning<ILayoutController>(object, [axis](ILayoutController& controller) { controller.ApplyLayout(axis); });
  if (auto* group = FindRunning<LayoutGroup>(object)) group->ArrangeChildren(axis);
  ForEachActiveChild(object, [axis](const SceneObject& child) { Apply(child, axis); });
}

}  // namespace

void LayoutRebuilder::MarkDirty(Handle<RectTransform> rect) {
  if (!rect) return;
  // A group's size can affect the group around it, so the highest one must be laid out. A parent
  // without a running group ends the climb, even if there is another group further up.
  while (rect->Parent() && FindRunning<LayoutGroup>(*rect->Parent()->GetSceneObject())) {
    rect = rect->Parent()->GetRectTransform();
  }
  const SceneObject& root = *rect->GetSceneObject();
  if (!FindRunning<LayoutGroup>(root) && !FindRunning<ILayoutController>(root)) return;

  LayoutQueue& queue = ProcessWide<LayoutQueue>();
  // Placing children changes their rectangles, which calls MarkDirty again. Without this test a
  // layout would keep queueing itself.
  if (queue.Current && rect->IsChildOf(queue.Current)) return;  // the layout's own doing
  // Only the latest entry is compared, which catches runs of changes under one root. Other repeats
  // are dropped in RebuildPending.
  if (queue.Pending.empty() || queue.Pending.back() != rect) queue.Pending.push_back(rect);
}

void LayoutRebuilder::ForceRebuild(Handle<RectTransform> rect) {
  if (!rect) return;
  LayoutQueue& queue = ProcessWide<LayoutQueue>();
  // The previous root comes back on every way out, so a rebuild started inside another one does
  // not end the outer one's protection against its own changes.
  const ScopeExit restore([&queue, outer = std::exchange(queue.Current, rect)] { queue.Current = outer; });
  for (const int axis : {0, 1}) {
    MeasureGroups(*rect->GetSceneObject(), axis);
    Apply(*rect->GetSceneObject(), axis);
  }
}

LayoutSizes LayoutRebuilder::Measure(const SceneObject& object, int axis) {
  Vote min, preferred, flexible;
  ForEachRunning<ILayoutElement>(object, [&](ILayoutElement& element) {
    const LayoutSizes sizes = element.MeasureLayout(axis);
    min.Cast(sizes.Min, element.LayoutPriority());
    preferred.Cast(sizes.Preferred, element.LayoutPriority());
    flexible.Cast(sizes.Flexible, element.LayoutPriority());
  });
  // A minimum of 50 with a preferred size of 30 gives 50 for both.
  return {min.Result(), std::max(min.Result(), preferred.Result()), flexible.Result()};
}

bool LayoutRebuilder::HasPending() { return !ProcessWide<LayoutQueue>().Pending.empty(); }

void LayoutRebuilder::RebuildPending() {
  // The queue is emptied before the work starts, so roots marked during the rebuild land in a
  // fresh queue and wait for the next call.
  const auto pending = std::exchange(ProcessWide<LayoutQueue>().Pending, {});
  std::unordered_set<Handle<Transform>> waiting(pending.begin(), pending.end());
  const auto is_covered = [&](Handle<Transform> node) {
    while ((node = node->Parent())) {
      if (waiting.contains(node)) return true;
    }
    return false;
  };
  // Each root once, and not at all when a root above it is still to come.
  for (const auto& root : pending) {
    // The erase succeeds only for a root's first entry. If B lies below A and comes first, A is
    // still waiting and B is skipped, as A's layout will reach it. If A comes first, B is laid out
    // again afterwards.
    if (waiting.erase(root) && root && !is_covered(root)) Guarded([&] { ForceRebuild(root); });
  }
}

}  // namespace Engine
