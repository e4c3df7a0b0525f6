#pragma once

// Graphics that pointers hit, but that give the canvas nothing to draw. They differ in how much of a rebuild they skip.

#include "engine/ui/graphics/Graphic.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Is rebuilt like any graphic, to an empty mesh.
class RQTouchArea : public Graphic {
 protected:
  void FillMesh(VertexSet&) override {}
};

/// Never asks to be rebuilt.
class NonDrawingGraphic : public Graphic {
 public:
  void SetMaterialDirty() override {}
  void SetVerticesDirty() override {}

 protected:
  void FillMesh(VertexSet&) override {}
};

}  // namespace RQFrame

namespace RoqaComm {

/// Is not even rebuilt when someone else asks for it.
class InvisibleImage : public Engine::Graphic {
 public:
  void SetMaterialDirty() override {}
  void SetVerticesDirty() override {}
  void Rebuild() override {}

 protected:
  void UpdateGeometry() override {}
  void FillMesh(Engine::VertexSet&) override {}
};

}  // namespace RoqaComm
