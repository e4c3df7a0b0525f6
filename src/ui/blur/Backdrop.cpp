/*
 * Works out which camera and canvases a blur has to deal with, and which part of the picture an
 * element covers. It keeps no state.
 */
#include "ui/blur/Backdrop.h"

#include "engine/EngineLog.h"
#include "engine/app/Screen.h"
#include "engine/scene/Scene.h"

namespace RQFrame {

Handle<Camera> Backdrop::CameraOf(Handle<Canvas> canvas) {
  return canvas && canvas->GetRenderMode() == RenderMode::ScreenSpaceCamera ? canvas->WorldCamera() : nullptr;
}

Handle<Camera> Backdrop::CameraOrWarn(Handle<Canvas> canvas) {
  const auto camera = CameraOf(canvas);
  if (!camera) EngineLog::Warning("***************RenderMode模式不对*****************");
  return camera;
}

std::vector<Handle<Canvas>> Backdrop::CanvasesAtOrAbove(const Canvas& canvas) {
  // Equal order counts as above: for a canvas of order 5, those at 5 and 9 stay in the list and
  // one at 4 is dropped.
  const int order = canvas.SortingCanvas()->SortingOrder;
  auto canvases = Scene::FindAll<Canvas>();
  std::erase_if(canvases, [&](Handle<Canvas> other) {
    return !other->Enabled() || other->WorldCamera() != canvas.WorldCamera() ||
           other->SortingCanvas()->SortingOrder < order;
  });
  return canvases;
}

Rect Backdrop::RectToViewportSpace(Handle<RectTransform> element, Handle<Canvas> canvas) {
  const auto camera = (canvas ? canvas : Canvas::Of(element))->EventCamera();
  const auto to_viewport = [&](Vector3 world) {
    // Without a camera the corners are taken as pixels, so x = 960 on a screen 1920 wide becomes
    // 0.5.
    return camera ? camera->WorldToViewportPoint(world).XY()
                  : Vector2{world.x / Screen::Size().x, world.y / Screen::Size().y};
  };
  const auto corners = element->WorldCorners();
  return Rect::FromMinMax(to_viewport(corners[0]), to_viewport(corners[2]));
}

}  // namespace RQFrame
