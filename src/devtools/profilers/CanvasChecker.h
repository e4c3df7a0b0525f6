#pragma once

#include <vector>

#include "devtools/profilers/CanvasTesterImage.h"

namespace RQFrame {

/// While it is on, makes a canvas blink whenever one of its own elements has moved. Made by `New`; main thread only.
class CanvasCheck : public Object {
 public:
  /// Begins anew, with the canvases that are on active objects now, but for `ignored`. A canvas whose object has a
  /// graphic cannot take a tester: it is left out, with a warning.
  void Enable(Handle<Canvas> ignored);
  void Disable();

 private:
  void Watch();

  std::vector<Handle<CanvasTesterImage>> testers_;
};

/// The canvas check of the overlay's item. It runs until it is disabled, also after the overlay has closed.
struct CanvasChecker {
  static void enableCanvasCheck(Handle<Canvas> ingro);
  static void disableCanvasCheck();
};

}  // namespace RQFrame
