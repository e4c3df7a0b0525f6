#include "engine/ui/canvas/CanvasSystem.h"

#include "base/ProcessWide.h"
#include "base/ScopeExit.h"
#include "engine/EngineLog.h"
#include "engine/graphics/drawing/Drawing.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/MoveCount.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasBatcher.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine {
namespace {

/// A rebuild may dirty other things, as a text does that places pictures. What never settles waits for the next frame.
constexpr int kMostPasses = 4;

bool IsSeenBy(const Canvas& root, const Camera* camera) {
  if (!camera || root.IsOverlay()) return !camera && root.IsOverlay();
  return root.GetRenderMode() == RenderMode::WorldSpace || root.WorldCamera() == camera;
}

}  // namespace

CanvasSystem& CanvasSystem::Instance() { return ProcessWide<CanvasSystem>(); }

CanvasSystem::CanvasSystem() {
  FrameLoop::At(Phase::Layout) += [] { Instance().RunFrame(); };
  Drawing::AddSource(*this);
}

void CanvasSystem::Add(Canvas& canvas) {
  const auto age = [](Handle<Canvas> other) { return other->GetSceneObject().Id(); };
  canvases_.emplace(std::ranges::upper_bound(canvases_, age(&canvas), {}, age), &canvas);
}

void CanvasSystem::Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

void CanvasSystem::QueueRebuild(Graphic& graphic) {
  if (!std::exchange(graphic.is_queued_, true)) dirty_graphics_.emplace_back(&graphic);
}

void CanvasSystem::WatchPlacement(CanvasRenderer& renderer) {
  if (!std::exchange(renderer.is_watched_, true)) renderers_.emplace_back(&renderer);
  recorded_moves_.reset();
}

void CanvasSystem::RunFrame() {
  // Listeners ask what has moved, so layout comes before them; what they change themselves is still in time.
  Update();
  if (WillRender) {
    CallEachGuarded(WillRender);
    Update();
  }
  RecordPlacements();
}

void CanvasSystem::Update(bool for_drawing) {
  if (std::exchange(is_updating_, true)) return;
  const ScopeExit done([this] { is_updating_ = false; });
  FitCanvases(for_drawing);
  for (int pass = 0; pass < kMostPasses && (LayoutRebuilder::HasPending() || !dirty_graphics_.empty()); ++pass) {
    LayoutRebuilder::RebuildPending();
    RebuildGraphics();
  }
}

void CanvasSystem::FitCanvases(bool for_drawing) {
  // By index: a component that hears of its new size may enable or disable canvases.
  for (size_t index = 0; index < canvases_.size(); ++index) {
    Canvas& canvas = *canvases_[index];
    if (!canvas.IsRootCanvas()) continue;
    // A snapshot borrows a camera for a smaller texture, which is no reason to lay the screen out anew.
    if (!for_drawing || !canvas.camera_ || !canvas.camera_->TargetTexture) canvas.MeasureScreen();
    Guarded([&] { canvas.Fit(); });
  }
}

void CanvasSystem::RebuildGraphics() {
  rebuilding_.swap(dirty_graphics_);
  for (const auto& graphic : rebuilding_) {
    if (!graphic) continue;
    graphic->is_queued_ = false;
    if (!graphic->IsActiveAndEnabled()) continue;
    Guarded([&] { graphic->Rebuild(); });
    ++totals_.GraphicsRebuilt;
  }
  rebuilding_.clear();
}

void CanvasSystem::RecordPlacements() {
  if (std::exchange(recorded_moves_, MoveCount()) == MoveCount()) return;
  std::erase_if(renderers_, [](const Handle<CanvasRenderer>& renderer) {
    if (!renderer) return true;
    renderer->drawn_placement_ = renderer->GetTransform()->PlacementVersion();
    renderer->is_watched_ = renderer->IsActiveAndEnabled();
    return !renderer->is_watched_;
  });
}

void CanvasSystem::CollectGroups(const Camera* camera, std::vector<DrawGroup>& groups) {
  Update(true);
  for (const auto& canvas : canvases_) {
    if (!canvas->IsRootCanvas() || !IsSeenBy(*canvas, camera)) continue;
    totals_.CanvasesBatched += canvas->batcher_->Collect(*canvas, groups);
  }
}

}  // namespace Engine
