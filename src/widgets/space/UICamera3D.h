#pragma once

#include "engine/ui/canvas/Canvas.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Keeps the perspective camera on its object in front of a canvas, just so far away that the canvas fills the height
/// of its view. An orthographic camera is left alone.
class UICamera3D : public Component {
 public:
  /// Unless it is set by the first frame, the nearest at or above the object.
  Handle<Canvas> canvas;

  Handle<Camera> camera3D() const { return GetComponent<Camera>(); }
  /// That distance, for a vertical field of view in degrees.
  static float calcuDistance(Handle<Canvas> canvas, float fieldOfView);

 protected:
  void OnStarted() override;
  void OnFrame() override;
};

}  // namespace RQFrame
