#pragma once

#include "engine/scene/Scene.h"

namespace Engine {

/// The base of components that pose their object in scaled time, after every `OnFrame` and before every `OnLateFrame`.
class Animated : public Component {
 protected:
  virtual void Advance(float seconds) = 0;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void AdvanceByFrame();
};

}  // namespace Engine
