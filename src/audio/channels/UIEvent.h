#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// A sound trigger that templates still carry. It follows hover and press, but plays nothing: `ClickAudioPlay` does.
class UIEvent : public Component {
 public:
  enum class Trigger { OnClick, OnMouseOver, OnMouseOut, OnPress, OnRelease, Custom, OnEnabled, OnDisabled };

  Trigger trigger = Trigger::OnClick;
  std::string audioEventName;
  /// The last hover or press, whichever `trigger` names.
  bool mIsOver = false;

  /// Enabled, and not beside a canvas raycaster that is disabled.
  bool canPlay() const;

  void OnHover(bool is_over);
  void OnPress(bool is_pressed);
  void OnClick() {}
  void OnSelect(bool /*is_selected*/) {}
  void Play() {}
};

}  // namespace RQFrame
