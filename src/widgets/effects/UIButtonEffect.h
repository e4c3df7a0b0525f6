#pragma once

#include <optional>

#include "engine/ui/controls/Button.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// A look that can be switched on and off.
class IUIStateEffect {
 public:
  virtual ~IUIStateEffect() = default;

  virtual bool Active() const = 0;
  virtual void SetActive(bool active) = 0;
};

/// While active, gives the button on its object other sprites and shows an effect object. Either may be missing.
class UIButtonEffect : public Component, public IUIStateEffect {
 public:
  Handle<SceneObject> EffectSceneObj;
  std::shared_ptr<Sprite> ImgNormal;
  std::shared_ptr<Sprite> ImgPressed;

  bool Active() const override { return is_active_; }
  /// Runs `OnValide` or `OnInValide`, also without a change.
  void SetActive(bool active) override;

  /// Shows the effect. The button has no selected sprite meanwhile.
  void OnValide();
  /// Gives the button exactly the sprites that it had before, and hides the effect object.
  void OnInValide();

 protected:
  void OnCreated() override { button_ = GetComponent<Button>(); }

 private:
  struct Look {
    std::shared_ptr<Sprite> Normal;
    SpriteState States;
  };

  Look CurrentLook() const;
  void Show(const Look& look);

  Handle<Button> button_;
  /// The button's own, while it wears the effect's.
  std::optional<Look> own_look_;
  bool is_active_ = false;
};

}  // namespace RQFrame
