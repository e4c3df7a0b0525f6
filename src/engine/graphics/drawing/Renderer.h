#pragma once

#include "engine/graphics/drawing/DrawCall.h"
#include "engine/graphics/materials/Material.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

using MaterialList = std::vector<std::shared_ptr<Material>>;

/// The base of components that cameras draw: a shape, once with each material. One to an object.
///
/// A change to a shared material shows on everything that uses it. Asking for an own material first puts a copy in the
/// shared one's place, once.
class Renderer : public Component {
 public:
  /// See `SortingLayers`. Layer, then order, decide before the render queue and the distance do.
  int SortingLayer = 0;
  int SortingOrder = 0;

  /// Those that are enabled and on an active object, in no particular order.
  static const std::vector<Renderer*>& AllEnabled();

  std::string SortingLayerName() const;
  void SetSortingLayerName(std::string_view name);

  const MaterialList& SharedMaterials() const { return materials_; }
  void SetSharedMaterials(MaterialList materials) { materials_ = std::move(materials); }
  /// The first; null when there is none.
  std::shared_ptr<Material> SharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
  void SetSharedMaterial(std::shared_ptr<Material> material);

  MaterialList OwnMaterials();
  std::shared_ptr<Material> OwnMaterial();
  /// The material is taken as the renderer's own, and is not copied again.
  void SetOwnMaterial(std::shared_ptr<Material> material);

  /// The box around the shape, in the world.
  Bounds WorldBounds() const { return LocalBounds().Transformed(GetTransform()->LocalToWorld()); }
  /// Whether it is enabled and in the view of some enabled camera.
  bool IsVisible() const;

  /// The draw call as far as the subclass knows it, without material and placement; nothing when there is no shape.
  virtual std::optional<DrawCall> Shape() const = 0;

 protected:
  virtual Bounds LocalBounds() const = 0;

  bool CanAttachTo(const SceneObject& object) const override { return !object.GetComponent<Renderer>(); }
  void OnEnabled() final;
  void OnDisabled() final;

 private:
  void MakeOwn(std::shared_ptr<Material>& slot);
  void NoteOwn(const std::shared_ptr<Material>& material);

  MaterialList materials_;
  std::vector<Handle<Material>> own_;
  size_t place_among_enabled_ = 0;
};

}  // namespace Engine
