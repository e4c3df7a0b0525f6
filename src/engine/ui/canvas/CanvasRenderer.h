#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/materials/Material.h"
#include "engine/graphics/meshes/Geometry.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// What the canvas draws for one object: the mesh, texture and materials that the object's graphic last gave it.
class CanvasRenderer : public Component {
 public:
  /// Multiplies the colours of the mesh without rebuilding it.
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }

  /// The mesh is drawn once with each slot's material; an empty slot stands for the default one. A slot beyond the
  /// count is an `OutOfRangeError`.
  int MaterialCount() const { return static_cast<int>(materials_.size()); }
  void SetMaterialCount(int count);
  const std::shared_ptr<Material>& GetMaterial(int slot = 0) const;
  void SetMaterial(std::shared_ptr<Material> material, int slot = 0);

  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> texture);

  /// In the object's own space.
  const Geometry& GetMesh() const { return mesh_; }
  /// `ArgumentError` for a mesh whose indices do not fit its vertices.
  void SetMesh(const Geometry& mesh);
  /// Forgets mesh, texture and materials.
  void Clear();

  /// Whether the object has moved since the canvases were last updated for a frame.
  bool HasMoved() const { return GetTransform()->PlacementVersion() != drawn_placement_; }

  /// Grows whenever mesh, texture or materials are set.
  uint32_t Revision() const { return revision_; }

 protected:
  bool CanAttachTo(const SceneObject& object) const override { return !object.GetComponent<CanvasRenderer>(); }
  void OnEnabled() override;

 private:
  friend class CanvasSystem;

  size_t CheckedSlot(int slot) const;

  Geometry mesh_;
  std::shared_ptr<Texture> texture_;
  std::vector<std::shared_ptr<Material>> materials_;
  Color color_ = Color::White();
  uint32_t revision_ = 0;
  uint32_t drawn_placement_ = 0;
  bool is_watched_ = false;
};

}  // namespace Engine
