#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/drawing/DrawBatch.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasRenderer.h"

namespace Engine {

/// Turns what lies on a root canvas into as few draws as the order of overlapping graphics allows.
///
/// Each time it walks the tree and notes what is to be drawn, which is cheap. It touches vertices only for a canvas
/// whose notes differ from the last time, so nothing has to tell it of changes.
class CanvasBatcher {
 public:
  /// Appends a group for the root and one for each nested canvas that sorts by itself. Gives how many of them had to
  /// be batched anew.
  int Collect(const Canvas& root, std::vector<DrawGroup>& groups);
  /// Lets go of all meshes, materials and textures.
  void Clear() { sheets_.clear(); }

 private:
  /// One draw of a renderer's mesh.
  struct Item {
    Handle<CanvasRenderer> Renderer;
    uint32_t Revision = 0;
    uint32_t Placement = 0;
    Color Tint;
    bool SnapsToPixels = false;
    std::optional<Rect> Clip;
    StencilState Stencil;

    bool operator==(const Item&) const = default;
  };

  /// What one sorting canvas draws.
  struct Sheet {
    const Canvas* Owner = nullptr;  // good during `Collect`
    std::vector<Item> Items;
    std::vector<Item> BatchedItems;
    std::vector<DrawBatch> Batches;  // those from `Extents.size()` on are spare
    std::vector<Rect> Extents;
  };

  /// What a node takes over from those above it.
  struct Context {
    size_t SheetIndex = 0;
    float Alpha = 1.0f;
    bool SnapsToPixels = false;
    std::optional<Rect> Clip;
    uint8_t MaskDepth = 0;
  };

  void Visit(const SceneObject& object, Context context);
  void Inherit(const SceneObject& object, Context& context);
  size_t OpenSheet(const Canvas& canvas);
  void Note(CanvasRenderer& renderer, const Context& context, StencilState::Operation operation, bool is_shown);

  void Batch(Sheet& sheet);
  /// Puts the item's vertices, in the root's space, into `placed_` and gives the area that they cover.
  Rect Place(const Item& item);
  DrawBatch& BatchFor(Sheet& sheet, const Item& item, const std::shared_ptr<Material>& material, Rect extent);

  const Canvas* root_ = nullptr;  // good during `Collect`
  Matrix4x4 world_to_root_;
  std::vector<Sheet> sheets_;
  size_t open_sheets_ = 0;
  std::vector<Vertex> placed_;
};

}  // namespace Engine
