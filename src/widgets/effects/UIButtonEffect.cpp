/*
 * Switches a button between its own sprites and the effect's, together with an effect object.
 * Activation saves the button's look before replacing it, and deactivation puts that look back.
 */
#include "widgets/effects/UIButtonEffect.h"

#include "base/reflection/Register.h"

namespace RQFrame {

RQ_CLASS(IUIStateEffect).Property("Active", &IUIStateEffect::Active, &IUIStateEffect::SetActive).Transient();
RQ_CLASS(UIButtonEffect, Component, IUIStateEffect)
    .Field("EffectSceneObj", &UIButtonEffect::EffectSceneObj)
    .Field("ImgNormal", &UIButtonEffect::ImgNormal)
    .Field("ImgPressed", &UIButtonEffect::ImgPressed);

void UIButtonEffect::SetActive(bool active) {
  is_active_ = active;
  if (active) {
    OnValide();
  } else {
    OnInValide();
  }
}

void UIButtonEffect::OnValide() {
  if (button_) {
    const Look current = CurrentLook();
    // Saved only if nothing is saved yet: a second activation in a row would otherwise take the
    // effect's sprites for the button's own.
    if (!own_look_) own_look_ = current;
    Show({ImgNormal,
          {.Highlighted = current.States.Highlighted, .Pressed = ImgPressed, .Disabled = current.States.Disabled}});
  }
  if (EffectSceneObj) EffectSceneObj->SetActive(true);
}

void UIButtonEffect::OnInValide() {
  // Emptying the saved look lets the next activation save afresh. Without one, as when deactivated
  // twice, the button is left alone.
  if (const auto look = std::exchange(own_look_, std::nullopt); look && button_) Show(*look);
  if (EffectSceneObj) EffectSceneObj->SetActive(false);
}

UIButtonEffect::Look UIButtonEffect::CurrentLook() const {
  const auto image = button_->GetImage();
  return {image ? image->GetSprite() : nullptr, button_->GetSpriteState()};
}

void UIButtonEffect::Show(const Look& look) {
  if (const auto image = button_->GetImage()) image->SetSprite(look.Normal);
  button_->SetSpriteState(look.States);
}

}  // namespace RQFrame
