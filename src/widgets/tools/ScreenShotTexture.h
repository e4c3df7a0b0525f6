#pragma once

#include <memory>

#include "engine/graphics/drawing/Camera.h"
#include "engine/graphics/textures/Texture2D.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// A developer's tool that photographs what a camera sees. Main thread only.
struct ScreenShotTexture {
  /// Draws the camera's view at the size of `rect`, without a depth buffer, and gives the pixels of `rect`; where that
  /// reaches beyond the view they are black. The camera is left drawing to the screen.
  ///
  /// The picture also replaces "Resources/ScreenShot/screenshot.png" in the application's storage; `IOError` when it
  /// cannot be written.
  static std::shared_ptr<Texture2D> ScreenShot(Handle<Camera> camera, Rect rect);
};

}  // namespace RQFrame
