/*
 * Binds the toggle once at start; from then on a change either enables the static `CanvasChecker`,
 * passing the canvas found from this item's own transform, or disables it.
 */
#include "devtools/profilers/ProfilerItemCanvasChecker.h"

#include "base/reflection/Register.h"
#include "devtools/profilers/CanvasChecker.h"

namespace RQFrame {

RQ_CLASS(ProfilerItemCanvasChecker, BuiltinItem).Field("tog_canvas", &ProfilerItemCanvasChecker::tog_canvas);

void ProfilerItemCanvasChecker::OnStarted() {
  tog_canvas->ValueChanged += Bind(this, &ProfilerItemCanvasChecker::Switch);
}

void ProfilerItemCanvasChecker::Switch(bool on) {
  on ? CanvasChecker::enableCanvasCheck(Canvas::Of(GetTransform())) : CanvasChecker::disableCanvasCheck();
}

}  // namespace RQFrame
