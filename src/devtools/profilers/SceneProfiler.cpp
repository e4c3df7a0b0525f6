/*
 * Times passes over a set of cameras with the subject hidden and again with it shown, and returns
 * the difference. The `dump` functions first hide the other kind of content, renderers for UI and
 * canvases for renderers; `processUI` or `processRender` then hides its own kind, picks the
 * cameras and calls `CostOf`. What is changed on the way is held by local `Hidden` and
 * `TestCameras` objects, whose destructors undo it in reverse order. The canvas check at the end
 * only shares the interface and takes no part in measuring.
 */
#include "devtools/profilers/SceneProfiler.h"

#include <unordered_set>

#include "base/ProcessWide.h"
#include "devtools/profilers/CanvasChecker.h"
#include "engine/graphics/drawing/Drawing.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/loop/Time.h"
#include "engine/scene/Scene.h"

namespace RQFrame {
namespace {

struct ProfilerCheck {
  std::shared_ptr<CanvasCheck> Check = New<CanvasCheck>();
};

/// Disables every `T` on an active object for a scope, and then gives each its earlier state back.
template <class T>
class Hidden {
 public:
  Hidden() {
    // All states are recorded before the first change, so that a side effect of disabling one
    // component cannot end up in the saved state of another.
    for (const auto& component : Scene::FindAll<T>()) was_enabled_.emplace_back(component, component->Enabled());
    for (const auto& [component, enabled] : was_enabled_) {
      if (component) component->SetEnabled(false);
    }
  }
  // A copy would restore the same components a second time, at the end of its own scope.
  Hidden(const Hidden&) = delete;
  Hidden& operator=(const Hidden&) = delete;
  ~Hidden() {
    for (const auto& [component, enabled] : was_enabled_) {
      if (component) component->SetEnabled(enabled);
    }
  }

  /// Enables those that are in `subject`.
  void Show(const std::vector<Handle<T>>& subject) const {
    // Walks the recorded components and not `subject`, so only those are enabled that the
    // destructor will also put back. A subject that was disabled before is shown too, and is
    // disabled again afterwards.
    const std::unordered_set<Handle<T>> wanted(subject.begin(), subject.end());
    for (const auto& [component, enabled] : was_enabled_) {
      if (component && wanted.contains(component)) component->SetEnabled(true);
    }
  }

 private:
  std::vector<std::pair<Handle<T>, bool>> was_enabled_;
};

/// Cameras that draw into one texture for a scope, and can be timed.
class TestCameras {
 public:
  explicit TestCameras(std::shared_ptr<RenderTexture> target) : target_(std::move(target)) {
    // Thrown before anything is changed, which matters because no destructor runs for an object
    // whose constructor throws.
    if (!target_) throw ArgumentNullError("rt");
    Drawing::Blit(*Texture2D::Black(), *target_);
  }
  TestCameras(const TestCameras&) = delete;
  TestCameras& operator=(const TestCameras&) = delete;
  ~TestCameras() {
    for (const auto& [camera, own_target] : cameras_) {
      if (camera) camera->TargetTexture = own_target;
    }
    RenderTexture::SetActive(active_before_);
  }

  /// A new camera draws once, so that what happens only the first time is not measured.
  void Add(Handle<Camera> camera) {
    // Several graphics often share a camera. Adding it twice would time it twice, and would save
    // the test texture as the camera's own target.
    if (std::ranges::count(cameras_, camera, &Borrowed::Target) > 0) return;
    cameras_.push_back({camera, std::exchange(camera->TargetTexture, target_)});
    camera->Render();
    // Lets the device finish this first drawing, so that it does not run into the first timing.
    Drawing::WaitForDevice();
  }

  /// The mean seconds of one pass over all cameras.
  double TimePass(int times) const {
    double sum = 0.0;
    for (int pass = 0; pass < times; ++pass) {
      // `borrowed` has to be a reference: the last camera is recognised by its address, which a
      // copy would not share.
      for (const Borrowed& borrowed : cameras_) sum += TimeRender(*borrowed.Target, &borrowed == &cameras_.back());
    }
    // Divides by passes and not by cameras: two cameras of 2 ms and 1 ms over 300 passes add up to
    // 0.9 s, which gives 3 ms. Without passes the result is 0 instead of a division by zero.
    return times > 0 ? sum / times : 0.0;
  }

 private:
  struct Borrowed {
    Handle<Camera> Target;
    std::shared_ptr<RenderTexture> OwnTarget;
  };

  static double TimeRender(Camera& camera, bool is_last) {
    // Brings pending canvas changes up to date before the clock starts, so that only drawing is
    // timed.
    Canvas::ForceUpdateCanvases();
    const double start = Time::RealNow();
    is_last ? camera.Render() : camera.RenderWithoutRestoring();
    // The clock is read after the device has finished, as the time would otherwise cover little
    // more than handing over the commands.
    Drawing::WaitForDevice();
    return Time::RealNow() - start;
  }

  std::shared_ptr<RenderTexture> target_;
  // Initialised before the constructor's body runs, so this is the active texture from before the
  // blit.
  std::shared_ptr<RenderTexture> active_before_ = RenderTexture::Active();
  std::vector<Borrowed> cameras_;
};

template <class T>
float CostOf(const std::vector<Handle<T>>& subject, const Hidden<T>& hidden, const TestCameras& cameras, int times) {
  // Must be timed first, while `hidden` still has the subject off. With 5 ms here and 7 ms after
  // `Show`, the cost is 0.002. Without cameras both timings are 0.
  const double without = cameras.TimePass(times);
  hidden.Show(subject);
  return static_cast<float>(cameras.TimePass(times) - without);
}

Handle<Camera> CameraOf(Handle<Graphic> graphic) {
  const auto canvas = graphic ? graphic->GetCanvas() : nullptr;
  // Null for a missing graphic, one without a canvas and one on an overlay canvas; `processUI`
  // then adds no camera for it.
  return canvas && !canvas->IsOverlay() ? canvas->WorldCamera() : nullptr;
}

bool SeesALayerOf(const Camera& camera, const SceneProfiler::Renderers& renderers) {
  // One live renderer on a visible layer is enough. An empty list selects no camera.
  return std::ranges::any_of(renderers, [&](Handle<Renderer> renderer) {
    return renderer && camera.SeesLayer(renderer->GetSceneObject()->Layer());
  });
}

float SumOf(const auto& lists, std::vector<float>& costs, const auto& measure) {
  float sum = 0.0f;
  // `emplace_back` returns the stored cost, so it is appended and summed in one step. Entries
  // already in `costs` stay and are not part of the sum.
  for (const auto& list : lists) sum += costs.emplace_back(measure(list));
  return sum;
}

}  // namespace

float SceneProfiler::dumpUI(const Graphics& list, const Target& rt, int times) {
  return executeForUI([&] { return processUI(list, rt, times); });
}

float SceneProfiler::dumpRender(const Renderers& list, const Target& rt, int times) {
  return executeForRender([&] { return processRender(list, rt, times); });
}

float SceneProfiler::dumpUIs(const std::vector<Graphics>& lists, const Target& rt, int times,
                             std::vector<float>& resultList) {
  const auto measure = [&](const Graphics& list) { return processUI(list, rt, times); };
  return executeForUI([&] { return SumOf(lists, resultList, measure); });
}

float SceneProfiler::dumpRenders(const std::vector<Renderers>& lists, const Target& rt, int times,
                                 std::vector<float>& resultList) {
  const auto measure = [&](const Renderers& list) { return processRender(list, rt, times); };
  return executeForRender([&] { return SumOf(lists, resultList, measure); });
}

float SceneProfiler::processUI(const Graphics& list, const Target& rt, int times) {
  // Hidden before `CostOf` runs, whose first timing relies on the subject being off.
  const Hidden<Graphic> graphics;
  TestCameras cameras(rt);
  for (const auto& graphic : list) {
    if (const auto camera = CameraOf(graphic)) cameras.Add(camera);
  }
  return CostOf(list, graphics, cameras, times);
}

float SceneProfiler::processRender(const Renderers& list, const Target& rt, int times) {
  const Hidden<Renderer> renderers;
  TestCameras cameras(rt);
  auto candidates = Scene::FindAll<Camera>();
  // Passes draw the cameras in order of depth, and those of equal depth in the order they were
  // found.
  std::ranges::stable_sort(candidates, {}, [](Handle<Camera> camera) { return camera->Depth; });
  for (const auto& camera : candidates) {
    // A camera with a live texture of its own is left out. This has to be asked before `Add`,
    // which gives the camera the test texture.
    if (!IsAlive(camera->TargetTexture) && SeesALayerOf(*camera, list)) cameras.Add(camera);
  }
  return CostOf(list, renderers, cameras, times);
}

float SceneProfiler::executeForUI(const std::function<float()>& measure) {
  // The local lives until `measure` has returned, so `dumpUIs` hides the renderers once for all
  // its lists.
  const Hidden<Renderer> renderers;
  return measure();
}

float SceneProfiler::executeForRender(const std::function<float()>& measure) {
  const Hidden<Canvas> canvases;
  return measure();
}

void SceneProfiler::enableCanvasCheck(Handle<Canvas> ingro) { ProcessWide<ProfilerCheck>().Check->Enable(ingro); }

void SceneProfiler::disableCanvasCheck() { ProcessWide<ProfilerCheck>().Check->Disable(); }

}  // namespace RQFrame
