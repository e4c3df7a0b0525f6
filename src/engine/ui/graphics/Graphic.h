#pragma once

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/graphics/VertexSet.h"

namespace Engine {

/// The base of everything that a canvas draws or that a pointer can hit; an object has at most one. By itself it is a
/// rectangle of its colour. Main thread only.
///
/// While a graphic is running, a change calls one of the dirty marks at once, and the graphic is rebuilt, once, before
/// it is next drawn. Enabling it marks everything. A subclass that overrides a hook calls the base.
class Graphic : public Component {
 public:
  /// Whether pointers hit the rectangle, whatever the mesh covers of it.
  bool RaycastTarget = true;

  Color GetColor() const { return color_; }
  void SetColor(Color color) { Change(color_, color, &Graphic::SetVerticesDirty); }

  /// The graphic's own material, or else the default one.
  std::shared_ptr<Material> GetMaterial() const { return IsAlive(material_) ? material_ : DefaultMaterial(); }
  const std::shared_ptr<Material>& OwnMaterial() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material) { Change(material_, material, &Graphic::SetMaterialDirty); }
  /// Null leaves it to the material.
  virtual std::shared_ptr<Texture> MainTexture() const { return nullptr; }

  /// The nearest canvas at or above the object, also while that is inactive.
  Handle<Canvas> GetCanvas() const { return Canvas::Of(GetTransform()); }
  Handle<CanvasRenderer> GetCanvasRenderer() const { return renderer_; }

  void SetAllDirty();
  /// Layout and vertices.
  void SetShapeDirty();
  virtual void SetLayoutDirty();
  virtual void SetVerticesDirty();
  virtual void SetMaterialDirty();

  /// Brings the canvas renderer up to date with what has been marked dirty.
  virtual void Rebuild();

  /// Whether a screen point lies in the rectangle, and is let through by the masks and canvas groups above.
  virtual bool Raycast(Vector2 screen_point, Handle<Camera> camera) const;

 protected:
  virtual std::shared_ptr<Material> DefaultMaterial() const { return Material::DefaultUI(); }
  /// Fills the mesh, lets the object's mesh effects change it, and gives it to the renderer.
  virtual void UpdateGeometry();
  virtual void UpdateMaterial();
  /// `mesh` is empty. Positions are in the object's own space.
  virtual void FillMesh(VertexSet& mesh);

  /// Stores a value, and calls `mark` if that changed it.
  template <class T>
  void Change(T& part, const T& value, void (Graphic::*mark)()) {
    if (part == value) return;
    part = value;
    if (IsActiveAndEnabled()) (this->*mark)();
  }

  /// Gives the rectangle a fixed size.
  void Resize(Vector2 size);

  bool CanAttachTo(const SceneObject& object) const override { return !object.GetComponent<Graphic>(); }
  void OnAttached() override;
  void OnEnabled() override { SetAllDirty(); }
  void OnDisabled() override;
  void OnParentChanged() override;
  void OnRectChanged() override;

 private:
  friend class CanvasSystem;

  Color color_ = Color::White();
  std::shared_ptr<Material> material_;
  Handle<CanvasRenderer> renderer_;
  bool vertices_are_dirty_ = false;
  bool material_is_dirty_ = false;
  bool is_queued_ = false;
};

}  // namespace Engine
