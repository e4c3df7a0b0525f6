#pragma once

#include <vector>

#include "engine/ui/canvas/Canvas.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// What a blur must know about the part of the screen that lies behind an element.
struct Backdrop {
  /// The camera of a canvas that is drawn in screen space through one. Null for any other canvas, and for none.
  static Handle<Camera> CameraOf(Handle<Canvas> canvas);
  /// The same, with a warning on the engine's console in place of a silent null.
  static Handle<Camera> CameraOrWarn(Handle<Canvas> canvas);

  /// The running canvases of this canvas's camera whose sorting order is no lower than its own, itself included.
  static std::vector<Handle<Canvas>> CanvasesAtOrAbove(const Canvas& canvas);

  /// Where the element lies in its camera's picture, in 0..1. Without a canvas, the element's own is taken.
  static Rect RectToViewportSpace(Handle<RectTransform> element, Handle<Canvas> canvas);
};

}  // namespace RQFrame
