/*
 * Turns the interaction state of a control into a tint or a sprite on its target graphic. Event
 * handlers and setters change a field through Change, which calls ShowState when the value
 * differs; that picks one look and hands it to Tint or to the image. Tints act on the canvas
 * renderer, not on the graphic's own colour, and fade_ holds the one fade that may be running.
 */
#include "engine/ui/controls/Selectable.h"

#include "base/reflection/Register.h"
#include "engine/loop/Time.h"
#include "engine/ui/events/EventSystem.h"

namespace Engine {

RQ_ENUM(SelectableTransition, None, ColorTint, SpriteSwap);

RQ_CLASS(ColorBlock)
    .Field("Normal", &ColorBlock::Normal)
    .Field("Highlighted", &ColorBlock::Highlighted)
    .Field("Pressed", &ColorBlock::Pressed)
    .Field("Selected", &ColorBlock::Selected)
    .Field("Disabled", &ColorBlock::Disabled)
    .Field("Multiplier", &ColorBlock::Multiplier)
    .Field("FadeDuration", &ColorBlock::FadeDuration);

RQ_CLASS(SpriteState)
    .Field("Highlighted", &SpriteState::Highlighted)
    .Field("Pressed", &SpriteState::Pressed)
    .Field("Selected", &SpriteState::Selected)
    .Field("Disabled", &SpriteState::Disabled);

RQ_CLASS(Selectable, Component)
    .Property("Interactable", &Selectable::Interactable, &Selectable::SetInteractable)
    .Property("TargetGraphic", &Selectable::TargetGraphic, &Selectable::SetTargetGraphic)
    .Property("Transition", &Selectable::GetTransition, &Selectable::SetTransition)
    .Property("Colors", &Selectable::Colors, &Selectable::SetColors)
    .Property("SpriteState", &Selectable::GetSpriteState, &Selectable::SetSpriteState);

bool Selectable::IsInteractable() const {
  return IsActiveAndEnabled() && interactable_ && CanvasGroup::AllowsInteraction(GetTransform());
}

void Selectable::SetTransition(SelectableTransition transition) {
  // Has to come before the change, since ShowNoState looks at transition_ to know which look to
  // remove.
  if (transition != transition_) ShowNoState();
  Change(transition_, transition);
}

void Selectable::Select() {
  if (const auto system = EventSystem::Current()) system->SetSelectedObject(GetSceneObject());
}

void Selectable::OnCreated() {
  if (!target_) target_ = GetComponent<Graphic>();
}

void Selectable::OnDisabled() {
  // Cleared directly, not through Change, because ShowNoState below settles the look. The control
  // does not come back still pressed or hovered.
  is_hovered_ = is_pressed_ = is_selected_ = false;
  ShowNoState();
}

void Selectable::ShowState(Pace pace) {
  if (!IsActiveAndEnabled() || !target_) return;
  // The order is the priority: a control that is hovered, selected and pressed shows as pressed.
  // The normal look is passed separately because SpriteState has none.
  const auto choose = [this](const auto& states, const auto& normal) -> const auto& {
    if (!IsInteractable()) return states.Disabled;
    if (is_pressed_) return states.Pressed;
    if (is_selected_) return states.Selected;
    return is_hovered_ ? states.Highlighted : normal;
  };
  if (transition_ == SelectableTransition::ColorTint) {
    const Color color = choose(colors_, colors_.Normal);
    // The multiplier leaves alpha alone: the default disabled tint at 0.5 becomes 0.39 grey and
    // keeps its alpha of 0.5.
    Tint((color * colors_.Multiplier).WithAlpha(color.a), pace);
  } else if (transition_ == SelectableTransition::SpriteSwap && GetImage()) {
    // A named null, because choose returns a reference that must outlive the call; null brings
    // back the image's own sprite.
    const std::shared_ptr<Sprite> own;
    GetImage()->SetOverrideSprite(choose(sprites_, own));
  }
}

void Selectable::ShowNoState() {
  if (transition_ == SelectableTransition::ColorTint && target_) Tint(Color::White(), Pace::AtOnce);
  if (transition_ == SelectableTransition::SpriteSwap && GetImage()) GetImage()->SetOverrideSprite(nullptr);
}

void Selectable::Tint(Color color, Pace pace) {
  // Comes before the test for an equal colour: a fade that is just passing through the wanted
  // colour would otherwise run on to its old goal.
  StopRoutine(std::exchange(fade_, nullptr));
  const auto renderer = target_->GetCanvasRenderer();
  if (!renderer || renderer->GetColor() == color) return;
  if (pace == Pace::Fading && colors_.FadeDuration > 0.0f && GetSceneObject()->ActiveInHierarchy()) {
    fade_ = StartRoutine(Fade(renderer->GetColor(), color));
  } else {
    renderer->SetColor(color);
  }
}

Steps Selectable::Fade(Color from, Color to) {
  const auto renderer = target_->GetCanvasRenderer();
  // Starts one frame in, so the first step is already visible: with 0.025 second frames and a
  // duration of 0.1, the steps are 0.25, 0.5 and 0.75, then the exact goal. The renderer is tested
  // after each yield, as it may have gone meanwhile.
  for (float elapsed = Time::UnscaledDelta(); renderer && elapsed < colors_.FadeDuration;
       elapsed += Time::UnscaledDelta()) {
    renderer->SetColor(Color::Lerp(from, to, elapsed / colors_.FadeDuration));
    co_yield nullptr;
  }
  if (renderer) renderer->SetColor(to);
}

}  // namespace Engine
