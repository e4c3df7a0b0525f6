#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace Engine {

/// Runs the layout groups and controllers of a tree of rectangles. Main thread only.
struct LayoutRebuilder {
  /// Has the layout that the rectangle takes part in, if any, rebuilt before the canvases are next drawn.
  static void MarkDirty(Handle<RectTransform> rect);
  /// Lays out the rectangle and everything active below it, now. Null is ignored.
  static void ForceRebuild(Handle<RectTransform> rect);

  /// What the object's elements ask for between them: nothing is negative, and preferred is at least the minimum.
  static LayoutSizes Measure(const SceneObject& object, int axis);

  // For the canvas update.
  static bool HasPending();
  static void RebuildPending();
};

}  // namespace Engine
