#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace Engine {

/// Changes the mesh of the graphic on its object after each fill. Enabled effects run in component order.
class MeshEffect : public Component {
 public:
  /// Null when the object has none.
  Handle<Graphic> GetGraphic() const { return GetComponent<Graphic>(); }

  virtual void ModifyMesh(VertexSet& mesh) = 0;

 protected:
  /// Has the graphic's mesh rebuilt, if there is a running graphic.
  void SetVerticesDirty();

  /// Stores a value, and has the mesh rebuilt if that changed it.
  template <class T>
  void Change(T& part, const T& value) {
    if (std::exchange(part, value) != value) SetVerticesDirty();
  }

  void OnEnabled() override { SetVerticesDirty(); }
  void OnDisabled() override { SetVerticesDirty(); }
};

}  // namespace Engine
