#pragma once

#include "devtools/overlay/BuiltinItem.h"
#include "engine/ui/controls/Toggle.h"

namespace RQFrame {

/// The overlay's switch for `CanvasChecker`. The overlay's own canvas is not checked.
class ProfilerItemCanvasChecker : public BuiltinItem {
 public:
  Handle<Toggle> tog_canvas;

  Handle<Text> getTextComponent() const override { return tog_canvas->GetComponentInChildren<Text>(); }

 protected:
  void OnStarted() override;

 private:
  void Switch(bool on);
};

}  // namespace RQFrame
