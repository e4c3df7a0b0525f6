#include "foundation/system/ResolutionSwitch.h"

#include "base/ScopeExit.h"
#include "engine/graphics/drawing/Camera.h"

namespace RQFrame {
namespace {

void SetEnabledOf(const std::vector<Handle<Camera>>& cameras, bool enabled) {
  for (const auto& camera : cameras) {
    if (camera) camera->SetEnabled(enabled);
  }
}

}  // namespace

Steps SwitchResolution(Resolution target) {
  co_yield WaitForEndOfFrame();

  // No camera draws in the frame in which the surface changes.
  const auto cameras = Camera::AllEnabled();
  const ScopeExit restore([&] { SetEnabledOf(cameras, true); });
  SetEnabledOf(cameras, false);
  Screen::SetResolution(target.Width, target.Height, true);
  co_yield WaitForEndOfFrame();
}

}  // namespace RQFrame
