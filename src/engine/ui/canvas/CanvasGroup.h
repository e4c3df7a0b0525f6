#pragma once

#include "engine/math/Scalar.h"
#include "engine/scene/Component.h"

namespace Engine {

/// For components that show whether the canvas groups above them allow interaction.
class ICanvasGroupListener {
 public:
  virtual ~ICanvasGroupListener() = default;
  virtual void OnCanvasGroupChanged() = 0;
};

/// Fades the graphics at and below its object together, and switches their input. Groups inside groups add up.
class CanvasGroup : public Component {
 public:
  /// When false, pointers pass through.
  bool BlocksRaycasts = true;
  bool IgnoreParentGroups = false;

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }

  /// When false, the controls below are shown as disabled and do not react.
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);

  /// What the groups at and above a node allow between them.
  static bool AllowsInteraction(Handle<Transform> node);
  static bool AllowsRaycasts(Handle<Transform> node);

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  static bool AllAbove(Handle<Transform> node, bool CanvasGroup::* permission);
  void NotifyListeners();

  float alpha_ = 1.0f;
  bool interactable_ = true;
};

}  // namespace Engine
