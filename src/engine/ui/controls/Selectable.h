#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/graphics/Image.h"

namespace Engine {

/// How a control shows its state on its target graphic.
enum class SelectableTransition { None, ColorTint, SpriteSwap };

/// The tint of each state.
struct ColorBlock {
  Color Normal = Color::White();
  Color Highlighted{0.96f, 0.96f, 0.96f};
  Color Pressed{0.78f, 0.78f, 0.78f};
  Color Selected{0.96f, 0.96f, 0.96f};
  Color Disabled{0.78f, 0.78f, 0.78f, 0.5f};
  float Multiplier = 1.0f;
  /// In unscaled seconds.
  float FadeDuration = 0.1f;

  bool operator==(const ColorBlock&) const = default;
};

/// The sprite of each state; null shows the image's own.
struct SpriteState {
  std::shared_ptr<Sprite> Highlighted;
  std::shared_ptr<Sprite> Pressed;
  std::shared_ptr<Sprite> Selected;
  std::shared_ptr<Sprite> Disabled;

  bool operator==(const SpriteState&) const = default;
};

/// The base of the controls: it follows whether it is hovered, pressed, selected or disabled, and shows that. A
/// subclass that overrides a handler or a hook calls the base.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public ICanvasGroupListener {
 public:
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { Change(interactable_, interactable); }
  /// Running, interactable, and allowed to be by the canvas groups above.
  bool IsInteractable() const;

  /// The graphic on the control's own object, unless another has been set by the time that the control is created.
  Handle<Graphic> TargetGraphic() const { return target_; }
  void SetTargetGraphic(Handle<Graphic> graphic) { Change(target_, graphic); }
  /// The target graphic, when it is an image.
  Handle<Image> GetImage() const { return target_.As<Image>(); }

  SelectableTransition GetTransition() const { return transition_; }
  void SetTransition(SelectableTransition transition);
  const ColorBlock& Colors() const { return colors_; }
  void SetColors(const ColorBlock& colors) { Change(colors_, colors); }
  const SpriteState& GetSpriteState() const { return sprites_; }
  void SetSpriteState(const SpriteState& sprites) { Change(sprites_, sprites); }

  /// Makes it the current event system's selected object.
  void Select();

  void OnPointerEnter(const PointerEventData&) override { Change(is_hovered_, true); }
  void OnPointerExit(const PointerEventData&) override { Change(is_hovered_, false); }
  void OnPointerDown(const PointerEventData&) override { Change(is_pressed_, true); }
  void OnPointerUp(const PointerEventData&) override { Change(is_pressed_, false); }
  void OnSelect(const EventData&) override { Change(is_selected_, true); }
  void OnDeselect(const EventData&) override { Change(is_selected_, false); }
  void OnCanvasGroupChanged() override { ShowState(); }

 protected:
  void OnAttached() override { GetSceneObject()->AddComponent<RectTransform>(); }
  void OnCreated() override;
  void OnEnabled() override { ShowState(Pace::AtOnce); }
  void OnDisabled() override;
  void OnParentChanged() override { ShowState(); }

 private:
  enum class Pace { Fading, AtOnce };

  template <class T>
  void Change(T& part, const T& value) {
    if (std::exchange(part, value) != value) ShowState();
  }

  void ShowState(Pace pace = Pace::Fading);
  void ShowNoState();
  void Tint(Color color, Pace pace);
  Steps Fade(Color from, Color to);

  Handle<Graphic> target_;
  SelectableTransition transition_ = SelectableTransition::ColorTint;
  ColorBlock colors_;
  SpriteState sprites_;
  RoutineHandle fade_;
  bool interactable_ = true;
  bool is_hovered_ = false;
  bool is_pressed_ = false;
  bool is_selected_ = false;
};

}  // namespace Engine
