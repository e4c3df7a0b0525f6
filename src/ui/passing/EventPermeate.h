#pragma once

#include "engine/graphics/materials/Material.h"
#include "engine/ui/canvas/Canvas.h"
#include "ui/passing/EventRelay.h"

namespace RQFrame {

/// A mask with a spotlight that closes in on one object whenever the mask is enabled. Presses, releases and clicks over
/// that object reach it, and all others are swallowed.
///
/// It needs an overlay canvas, and an image with a material of its own, such as one of "shaders.quab/RQSpotlight". That
/// gets the light's "_Center" and its radius, "_Silder", in the canvas's units.
class EventPermeate : public Component,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler {
 public:
  Handle<SceneObject> target;

  /// Runs the target's handler if the target is under the pointer, whatever lies in between.
  template <class T, class Data>
  void PassEvent(const PointerEventData& event, void (T::*handler)(const Data&)) {
    const EventRelay relay(*this, ClassOf<T>());
    if (std::ranges::count(relay.ReceiversAt(event), target) > 0) ExecuteEvents::Execute(target, handler, event);
  }

  void OnPointerDown(const PointerEventData& event) override { PassEvent(event, &IPointerDownHandler::OnPointerDown); }
  void OnPointerUp(const PointerEventData& event) override { PassEvent(event, &IPointerUpHandler::OnPointerUp); }
  /// The target gets a submit, and then the click.
  void OnPointerClick(const PointerEventData& event) override;

 protected:
  void OnEnabled() override;
  void OnFrame() override;

 private:
  Handle<Canvas> FindCanvas() const;
  void SetRadius(float radius);

  std::shared_ptr<Material> material_;
  float final_radius_ = 0.0f;
  float radius_ = 0.0f;
  float velocity_ = 0.0f;
};

}  // namespace RQFrame
