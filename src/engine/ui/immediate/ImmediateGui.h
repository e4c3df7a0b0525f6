#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace Engine {

class GuiSurface;

struct GuiStyle {
  int FontSize = 14;
  Color TextColor = Color::Black();
};

/// Controls for developers' tools, which exist only by being asked for in each frame. They are drawn over everything
/// and need no canvas and no event system. Areas are screen pixels from the upper left, with +y down.
class ImmediateGui {
 public:
  /// For the controls that follow. Each component starts with the default.
  GuiStyle Style;

  explicit ImmediateGui(GuiSurface& surface) : surface_(surface) {}

  /// True in the frame in which a press that began on the button ends on it.
  bool Button(Rect area, std::string_view label);
  /// Gives `text` with this frame's typing. A press gives the field the focus, until a press elsewhere or return.
  std::string TextField(Rect area, const std::string& text);

 private:
  GuiSurface& surface_;
};

/// The base of components with immediate-mode controls.
class ImmediateGuiComponent : public Component {
 protected:
  /// Once in each frame after `OnLateFrame`, while the component is running.
  virtual void OnGui(ImmediateGui& gui) = 0;

  void OnAttached() override;

 private:
  friend class GuiSurface;
};

}  // namespace Engine
