/*
 * Turns the tree under a root canvas into batches in two stages. `Visit` goes depth first, handing
 * opacity, clip and mask depth down by value, and `Note` appends items to the sheet of the sorting
 * canvas. `Collect` then compares each sheet's items with those it last batched, and only where
 * they differ does `Batch` place vertices and merge draws. Sheets are matched with the last walk
 * by their position in the list, so a change in their order means batching again.
 */
#include "engine/ui/canvas/CanvasBatcher.h"

#include "engine/ui/Running.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectUtility.h"
#include "engine/ui/masks/Mask.h"
#include "engine/ui/masks/RectMask.h"

namespace Engine {
namespace {

using StencilOperation = StencilState::Operation;

/// How many batches a draw may pass on its way to one that it can join.
constexpr size_t kLookBack = 16;

/// The extent of what leaves the canvas's plane: in perspective it may cover anything.
constexpr Rect kEverywhere{-1e9f, -1e9f, 2e9f, 2e9f};
// How far, in the root's units, a vertex may leave the plane z = 0 and still count as flat.
constexpr float kFlatness = 0.5f;

Rect Union(Rect a, Rect b) { return Rect::FromMinMax(Vector2::Min(a.Min(), b.Min()), Vector2::Max(a.Max(), b.Max())); }

/// What the canvas groups at and above a node leave of the opacity. They need not be on a canvas themselves.
float GroupAlpha(Handle<Transform> node) {
  if (!node) return 1.0f;
  const auto* group = FindRunning<CanvasGroup>(*node->GetSceneObject());
  if (!group) return GroupAlpha(node->Parent());
  // Groups multiply: 0.5 inside 0.5 leaves 0.25, unless the inner one ignores its parents.
  return group->Alpha() * (group->IgnoreParentGroups ? 1.0f : GroupAlpha(node->Parent()));
}

}  // namespace

int CanvasBatcher::Collect(const Canvas& root, std::vector<DrawGroup>& groups) {
  root_ = &root;
  world_to_root_ = root.GetTransform()->WorldToLocal();
  open_sheets_ = 0;
  Visit(*root.GetSceneObject(), {.Alpha = GroupAlpha(root.GetTransform()->Parent())});
  sheets_.resize(open_sheets_);

  int batched = 0;
  for (Sheet& sheet : sheets_) {
    // Revision and placement numbers stand in for mesh and position, so no vertex has to be
    // compared.
    if (sheet.Items != sheet.BatchedItems) {
      Batch(sheet);
      ++batched;
    }
    if (sheet.Extents.empty()) continue;
    // The span views the sheet's own batches, so the group is good only until the next `Collect`
    // or `Clear`.
    groups.push_back({.Batches = std::span(sheet.Batches).first(sheet.Extents.size()),
                      .LocalToWorld = root.GetTransform()->LocalToWorld(),
                      .Layer = root.GetSceneObject()->Layer(),
                      .SortingLayer = sheet.Owner->SortingLayer,
                      .SortingOrder = sheet.Owner->SortingOrder});
  }
  return batched;
}

void CanvasBatcher::Visit(const SceneObject& object, Context context) {
  if (!object.ActiveInHierarchy()) return;
  if (const auto canvas = object.GetComponent<Canvas>()) {
    if (!canvas->Enabled()) return;
    context.SnapsToPixels |= canvas->PixelPerfect;
    if (canvas == root_ || canvas->OverrideSorting) {
      // Clip and mask depth fall back to none, which is how a sorting canvas escapes the masks
      // above; opacity and snapping carry on.
      context = {.SheetIndex = OpenSheet(*canvas), .Alpha = context.Alpha, .SnapsToPixels = context.SnapsToPixels};
    }
  }
  Inherit(object, context);

  auto* renderer = FindRunning<CanvasRenderer>(object);
  // A mask without a material would leave the stencil as it is and so hide its children; it counts
  // as no mask.
  const Mask* mask = renderer && renderer->MaterialCount() > 0 ? FindRunning<Mask>(object) : nullptr;
  if (mask) {
    Note(*renderer, context, StencilOperation::Increment, mask->ShowMaskGraphic);
    ++context.MaskDepth;
  } else if (renderer) {
    Note(*renderer, context, StencilOperation::Keep, true);
  }
  for (const auto& child : object.GetTransform()->ChildObjects()) Visit(*child, context);
  // Undoes the mask for what follows. An outermost mask draws where the stencil is 0 and makes it
  // 1, its children test for 1, and this draw tests for 1 and brings it back to 0.
  if (mask) Note(*renderer, context, StencilOperation::Decrement, false);
}

void CanvasBatcher::Inherit(const SceneObject& object, Context& context) {
  if (const auto* group = FindRunning<CanvasGroup>(object)) {
    context.Alpha = group->Alpha() * (group->IgnoreParentGroups ? 1.0f : context.Alpha);
  }
  if (FindRunning<RectMask>(object)) {
    const Rect area = RectUtility::EnclosingRect(*object.GetRectTransform(), *root_->GetTransform());
    context.Clip = context.Clip ? Rect::Intersection(*context.Clip, area) : area;
  }
}

// Gives an index, since adding a sheet may move the others. `BatchedItems` is kept for the
// comparison in `Collect`.
size_t CanvasBatcher::OpenSheet(const Canvas& canvas) {
  if (open_sheets_ == sheets_.size()) sheets_.emplace_back();
  sheets_[open_sheets_].Owner = &canvas;
  sheets_[open_sheets_].Items.clear();
  return open_sheets_++;
}

// The stencil buffer holds, for each pixel, how many of the enclosing masks cover it.
void CanvasBatcher::Note(CanvasRenderer& renderer, const Context& context, StencilOperation operation, bool is_shown) {
  const Color tint = renderer.GetColor().WithAlpha(renderer.Alpha() * context.Alpha);
  if (!(tint.a > 0.0f) || renderer.GetMesh().Indices.empty()) return;

  const bool uses_stencil = context.MaskDepth > 0 || operation != StencilOperation::Keep;
  sheets_[context.SheetIndex].Items.push_back({
      .Renderer = &renderer,
      .Revision = renderer.Revision(),
      .Placement = renderer.GetTransform()->PlacementVersion(),
      .Tint = tint,
      .SnapsToPixels = context.SnapsToPixels,
      .Clip = context.Clip,
      .Stencil = {.Comparison = uses_stencil ? StencilState::Test::Equal : StencilState::Test::Always,
                  .OnPass = operation,
                  .Reference = context.MaskDepth,
                  .WritesColor = is_shown},
  });
}

void CanvasBatcher::Batch(Sheet& sheet) {
  sheet.BatchedItems = sheet.Items;
  sheet.Extents.clear();
  // Emptied rather than removed, so that the buffers can be used again; the pointers are reset so
  // that spare batches hold no material or texture.
  for (DrawBatch& batch : sheet.Batches) {
    batch.Geometry.Vertices.clear();
    batch.Geometry.Indices.clear();
    batch.Material = nullptr;
    batch.Texture = nullptr;
  }

  for (const Item& item : sheet.Items) {
    const Rect extent = Place(item);
    if (item.Clip && !item.Clip->Overlaps(extent)) continue;
    for (int slot = 0; slot < item.Renderer->MaterialCount(); ++slot) {
      Geometry& geometry = BatchFor(sheet, item, item.Renderer->GetMaterial(slot), extent).Geometry;
      // Mesh indices count from the mesh's own first vertex, so they move up by the vertices
      // already there: after 8 of them, index 2 becomes 10.
      const auto first = static_cast<uint32_t>(geometry.Vertices.size());
      geometry.Vertices.insert(geometry.Vertices.end(), placed_.begin(), placed_.end());
      for (const uint32_t index : item.Renderer->GetMesh().Indices) geometry.Indices.push_back(first + index);
    }
  }
}

Rect CanvasBatcher::Place(const Item& item) {
  Matrix4x4 to_root = world_to_root_ * item.Renderer->GetTransform()->LocalToWorld();
  // Rounds the distance from the rectangle's corner in pixels: 10.3 units at a factor of 2 are
  // 20.6 pixels, rounded to 21, which is 10.5 units. The whole mesh shifts with its origin.
  if (item.SnapsToPixels) {
    const Vector2 corner = root_->GetRectTransform()->GetRect().Min();
    const float scale = root_->ScaleFactor();
    Vector4& origin = to_root.columns[3];
    origin.x = corner.x + std::round((origin.x - corner.x) * scale) / scale;
    origin.y = corner.y + std::round((origin.y - corner.y) * scale) / scale;
  }

  placed_ = item.Renderer->GetMesh().Vertices;
  const bool is_tinted = item.Tint != Color::White();
  Vector3 min = Vector3::One() * kInfinity;
  Vector3 max = -min;
  for (Vertex& vertex : placed_) {
    vertex.Position = to_root.MultiplyPoint(vertex.Position);
    if (is_tinted) vertex.Color = Color32::From(vertex.Color.ToColor() * item.Tint);
    min = Vector3::Min(min, vertex.Position);
    max = Vector3::Max(max, vertex.Position);
  }
  // A mesh that leaves the plane gets the huge extent, so that clipping does not drop it and later
  // draws do not pass it.
  return min.z > -kFlatness && max.z < kFlatness ? Rect::FromMinMax(min.XY(), max.XY()) : kEverywhere;
}

// A draw may join an earlier batch as long as it overlaps none of those that it would then be drawn before.
DrawBatch& CanvasBatcher::BatchFor(Sheet& sheet, const Item& item, const std::shared_ptr<Material>& material,
                                   Rect extent) {
  const auto& texture = item.Renderer->GetTexture();
  const size_t count = sheet.Extents.size();
  // With 20 batches this looks at 19 down to 4; with none it is skipped.
  for (size_t index = count; index-- > count - std::min(count, kLookBack);) {
    DrawBatch& batch = sheet.Batches[index];
    // Tested before the overlap, since a draw that joins a batch is appended behind what it
    // overlaps there.
    if (batch.Material == material && batch.Texture == texture && batch.ClipRect == item.Clip &&
        batch.Stencil == item.Stencil) {
      sheet.Extents[index] = Union(sheet.Extents[index], extent);
      return batch;
    }
    if (sheet.Extents[index].Overlaps(extent)) break;
  }

  // `Extents` and `Batches` share their indices, so the new extent belongs to the batch at
  // `count`, a spare one if there is any.
  sheet.Extents.push_back(extent);
  DrawBatch& batch = count < sheet.Batches.size() ? sheet.Batches[count] : sheet.Batches.emplace_back();
  batch.Material = material;
  batch.Texture = texture;
  batch.ClipRect = item.Clip;
  batch.Stencil = item.Stencil;
  return batch;
}

}  // namespace Engine
