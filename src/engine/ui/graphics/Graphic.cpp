/*
 * Turns a graphic's rectangle, colour and material into what its canvas renderer draws, and tells
 * raycasters whether a point hits it. Setters of dirty flags only mark work and queue the graphic
 * with `CanvasSystem`; `Rebuild` later does what is marked. `FillMesh` supplies the basic shape,
 * and running mesh effects then change it before it goes to the renderer.
 */
#include "engine/ui/graphics/Graphic.h"

#include "base/ProcessWide.h"
#include "base/reflection/Register.h"
#include "engine/ui/Running.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/canvas/RectUtility.h"
#include "engine/ui/graphics/MeshEffect.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/masks/Mask.h"
#include "engine/ui/masks/RectMask.h"

namespace Engine {
namespace {

/// Keeps its memory from one rebuild to the next.
struct SpareMesh {
  VertexSet Mesh;
};

bool MasksLetThrough(Handle<Transform> node, Vector2 screen_point, Handle<Camera> camera) {
  for (; node; node = node->Parent()) {
    const SceneObject& object = *node->GetSceneObject();
    const bool masks = FindRunning<Mask>(object) || FindRunning<RectMask>(object);
    if (masks && !RectUtility::ContainsScreenPoint(*object.GetRectTransform(), screen_point, camera)) return false;
    // A canvas that overrides sorting ends the walk, so masks further up do not count. The test
    // comes after the mask check, so a mask on that canvas's own object still does.
    if (const auto* canvas = FindRunning<Canvas>(object); canvas && canvas->OverrideSorting) break;
  }
  return true;
}

}  // namespace

RQ_CLASS(Graphic, Component)
    .Property("Color", &Graphic::GetColor, &Graphic::SetColor)
    .Property("Material", &Graphic::OwnMaterial, &Graphic::SetMaterial)
    .Field("RaycastTarget", &Graphic::RaycastTarget)
    .Property("MainTexture", &Graphic::MainTexture)
    .Property("Canvas", &Graphic::GetCanvas);

void Graphic::SetAllDirty() {
  SetShapeDirty();
  SetMaterialDirty();
}

void Graphic::SetShapeDirty() {
  SetLayoutDirty();
  SetVerticesDirty();
}

void Graphic::SetLayoutDirty() {
  if (IsActiveAndEnabled()) LayoutRebuilder::MarkDirty(GetRectTransform());
}

void Graphic::SetVerticesDirty() {
  // The flag is set even while the graphic is inactive, so the change is not forgotten; only the
  // queueing is skipped.
  vertices_are_dirty_ = true;
  if (IsActiveAndEnabled()) CanvasSystem::Instance().QueueRebuild(*this);
}

void Graphic::SetMaterialDirty() {
  material_is_dirty_ = true;
  if (IsActiveAndEnabled()) CanvasSystem::Instance().QueueRebuild(*this);
}

void Graphic::Rebuild() {
  if (!renderer_) return;
  if (std::exchange(vertices_are_dirty_, false)) UpdateGeometry();
  // The order of the conditions matters: for an inactive graphic the flag is not taken, and the
  // material stays due for a later rebuild.
  if (IsActiveAndEnabled() && std::exchange(material_is_dirty_, false)) UpdateMaterial();
}

void Graphic::UpdateGeometry() {
  // Taken out, not borrowed: a fill may rebuild another graphic.
  VertexSet mesh = std::move(ProcessWide<SpareMesh>().Mesh);
  mesh.Clear();
  // A rectangle with a negative side leaves the mesh empty, and the renderer is given that, which
  // removes the old shape.
  if (const Rect rect = GetRectTransform()->GetRect(); rect.width >= 0.0f && rect.height >= 0.0f) {
    FillMesh(mesh);
    ForEachRunning<MeshEffect>(*GetSceneObject(), [&](MeshEffect& effect) { effect.ModifyMesh(mesh); });
  }
  // Asked only now, after the fill and the effects, so that a graphic which is inactive by then
  // does not put a mesh back into a renderer that `OnDisabled` cleared.
  if (IsActiveAndEnabled()) renderer_->SetMesh(mesh.GetMesh());
  ProcessWide<SpareMesh>().Mesh = std::move(mesh);
}

void Graphic::UpdateMaterial() {
  renderer_->SetMaterialCount(1);
  renderer_->SetMaterial(GetMaterial());
  renderer_->SetTexture(MainTexture());
}

void Graphic::FillMesh(VertexSet& mesh) { mesh.AddQuad(GetRectTransform()->GetRect(), Color32::From(color_)); }

// The point must lie in the rectangle, pass the masks and be allowed by the canvas groups.
// `RaycastTarget` is not looked at here; `GraphicRaycaster` checks it before the call.
bool Graphic::Raycast(Vector2 screen_point, Handle<Camera> camera) const {
  return RectUtility::ContainsScreenPoint(*GetRectTransform(), screen_point, camera) &&
         MasksLetThrough(GetTransform(), screen_point, camera) && CanvasGroup::AllowsRaycasts(GetTransform());
}

void Graphic::Resize(Vector2 size) {
  const auto rect = GetRectTransform();
  // With both anchors at one point, the size delta is the size itself. If they still spanned a
  // parent 200 wide, a delta of 50 would give 250.
  rect->SetAnchorMax(rect->AnchorMin());
  rect->SetSizeDelta(size);
}

void Graphic::OnAttached() {
  GetSceneObject()->AddComponent<RectTransform>();
  renderer_ = GetComponent<CanvasRenderer>();
  if (!renderer_) renderer_ = GetSceneObject()->AddComponent<CanvasRenderer>();
}

void Graphic::OnDisabled() {
  if (renderer_) renderer_->Clear();
  // Called directly, because `SetLayoutDirty` does nothing for an inactive graphic, and the layout
  // must still close the gap.
  LayoutRebuilder::MarkDirty(GetRectTransform());
}

void Graphic::OnParentChanged() {
  if (IsActiveAndEnabled()) SetAllDirty();
}

void Graphic::OnRectChanged() {
  // The material does not depend on the rectangle, so only layout and vertices are marked.
  if (IsActiveAndEnabled()) SetShapeDirty();
}

}  // namespace Engine
