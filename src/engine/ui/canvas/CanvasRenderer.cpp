/*
 * Holds what a graphic hands over for drawing and raises `revision_` with each change to it. The
 * colour is left out of that count, since it applies without a new mesh. Material slots must be
 * made with `SetMaterialCount` before they are filled, and again after `Clear`.
 */
#include "engine/ui/canvas/CanvasRenderer.h"

#include "base/reflection/Register.h"
#include "engine/ui/canvas/CanvasSystem.h"

namespace Engine {

RQ_CLASS(CanvasRenderer, Component)
    .Property("Color", &CanvasRenderer::GetColor, &CanvasRenderer::SetColor)
    .Transient()
    .Property("MaterialCount", &CanvasRenderer::MaterialCount)
    .Property("HasMoved", &CanvasRenderer::HasMoved);

void CanvasRenderer::SetMaterialCount(int count) {
  if (count < 0) throw OutOfRangeError("a count of materials cannot be negative");
  materials_.resize(count);
  ++revision_;
}

const std::shared_ptr<Material>& CanvasRenderer::GetMaterial(int slot) const { return materials_[CheckedSlot(slot)]; }

void CanvasRenderer::SetMaterial(std::shared_ptr<Material> material, int slot) {
  materials_[CheckedSlot(slot)] = std::move(material);
  ++revision_;
}

size_t CanvasRenderer::CheckedSlot(int slot) const {
  if (slot < 0 || slot >= MaterialCount()) throw OutOfRangeError(Name() + " has no material " + std::to_string(slot));
  return slot;
}

void CanvasRenderer::SetTexture(std::shared_ptr<Texture> texture) {
  texture_ = std::move(texture);
  ++revision_;
}

void CanvasRenderer::SetMesh(const Geometry& mesh) {
  // Checked before the assignment, so a refused mesh leaves the old one in place.
  if (!mesh.IsValid()) throw ArgumentError("the triangles of " + Name() + " do not fit its vertices");
  mesh_ = mesh;
  ++revision_;
}

void CanvasRenderer::Clear() {
  mesh_.Vertices.clear();
  mesh_.Indices.clear();
  texture_ = nullptr;
  materials_.clear();
  ++revision_;
}

// Needed on each enabling, because `CanvasSystem` drops a renderer from its list once it finds it
// not running.
void CanvasRenderer::OnEnabled() { CanvasSystem::Instance().WatchPlacement(*this); }

}  // namespace Engine
