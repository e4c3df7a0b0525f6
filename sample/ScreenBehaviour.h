#pragma once

#include "engine/ui/controls/Button.h"
#include "foundation/scene/RQBehaviour.h"
#include "ui/buttons/ExtendsUtils.h"

namespace Sample {

/// The base of the game's screen scripts. The framework puts one on the root of the loaded template.
class ScreenBehaviour : public RQFrame::RQBehaviour {
 protected:
  /// The button also gets the click sound, and gives under the finger.
  void OnTap(std::string_view button, Engine::Action action) {
    ExtendsUtils::AddSoundUIClick(BindComponent<Engine::Button>(button), std::move(action));
  }
};

}  // namespace Sample
