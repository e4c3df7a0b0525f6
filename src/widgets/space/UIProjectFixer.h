#pragma once

#include "engine/ui/canvas/Canvas.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Lets a UI element stand in front of or behind a canvas that a perspective camera draws, and still look as it would
/// on the canvas at its parent's origin. It keeps the element's z, and sets its scale, x and y in every frame. The
/// element and its parent must be rectangles.
class UIProjectFixer : public Component {
 public:
  /// The nearest canvas above the element.
  Handle<Canvas> rootCanvas();

 protected:
  void OnStarted() override { Fix(); }
  void OnLateFrame() override { Fix(); }

 private:
  void Fix();

  Handle<Canvas> canvas_;
};

}  // namespace RQFrame
