#pragma once

#include <functional>
#include <vector>

#include "engine/graphics/drawing/Renderer.h"
#include "engine/ui/graphics/Graphic.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Measures what it costs to draw some graphics or renderers: the mean time of `times` passes over their cameras with
/// the subject on, less the same with it off. Costs are in seconds, and noise can make a small one negative.
///
/// The cameras draw into `rt`, inside the call, with everything else hidden. Afterwards the scene is as it was, also
/// when the call throws. Main thread only.
struct SceneProfiler {
  using Graphics = std::vector<Handle<Graphic>>;
  using Renderers = std::vector<Handle<Renderer>>;
  using Target = std::shared_ptr<RenderTexture>;

  /// Graphics on a canvas without a camera cost 0.
  static float dumpUI(const Graphics& list, const Target& rt, int times);
  static float dumpRender(const Renderers& list, const Target& rt, int times);

  // These append each list's cost to `resultList`, and give the sum.
  static float dumpUIs(const std::vector<Graphics>& lists, const Target& rt, int times, std::vector<float>& resultList);
  static float dumpRenders(const std::vector<Renderers>& lists, const Target& rt, int times,
                           std::vector<float>& resultList);

  /// `dumpUI` without hiding the renderers.
  static float processUI(const Graphics& list, const Target& rt, int times);
  /// Runs `measure` with all renderers hidden.
  static float executeForUI(const std::function<float()>& measure);

  // As those of `CanvasChecker`, with a state of their own.
  static void enableCanvasCheck(Handle<Canvas> ingro);
  static void disableCanvasCheck();

 private:
  static float processRender(const Renderers& list, const Target& rt, int times);
  static float executeForRender(const std::function<float()>& measure);
};

}  // namespace RQFrame
