#pragma once

#include <optional>
#include <vector>

#include "base/objects/Delegate.h"
#include "engine/graphics/drawing/DrawBatch.h"

namespace Engine {

class Canvas;
class CanvasRenderer;
class Graphic;

/// The toolkit's place in the frame. It fits the root canvases, lays out and rebuilds what has been marked dirty, and
/// hands the result to whoever draws. Main thread only.
class CanvasSystem final : public IDrawSource {
 public:
  /// How much work has been done since the start, for profiling.
  struct Totals {
    uint64_t GraphicsRebuilt = 0;
    uint64_t CanvasesBatched = 0;

    bool operator==(const Totals&) const = default;
  };

  static CanvasSystem& Instance();

  CanvasSystem();

  Multicast<void()> WillRender;

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  void QueueRebuild(Graphic& graphic);
  /// Keeps the renderer's `HasMoved` current for as long as it runs.
  void WatchPlacement(CanvasRenderer& renderer);

  /// Does nothing when it is called from inside an update.
  void Update() { Update(false); }
  void CollectGroups(const Camera* camera, std::vector<DrawGroup>& groups) override;

  const Totals& WorkDone() const { return totals_; }

 private:
  void RunFrame();
  void Update(bool for_drawing);
  void FitCanvases(bool for_drawing);
  void RebuildGraphics();
  void RecordPlacements();

  std::vector<Handle<Canvas>> canvases_;  // the running ones, in the order in which their objects were made
  std::vector<Handle<CanvasRenderer>> renderers_;
  std::optional<uint64_t> recorded_moves_;  // `MoveCount` when all their placements were last recorded
  std::vector<Handle<Graphic>> dirty_graphics_;
  std::vector<Handle<Graphic>> rebuilding_;
  bool is_updating_ = false;
  Totals totals_;
};

}  // namespace Engine
