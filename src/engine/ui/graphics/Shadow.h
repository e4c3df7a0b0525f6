#pragma once

#include <initializer_list>

#include "engine/ui/graphics/MeshEffect.h"

namespace Engine {

/// The base of the effects that draw shifted, recoloured copies of a mesh beneath it.
class CopyEffect : public MeshEffect {
 public:
  Color EffectColor() const { return color_; }
  void SetEffectColor(Color color) { Change(color_, color); }
  Vector2 EffectDistance() const { return distance_; }
  void SetEffectDistance(Vector2 distance) { Change(distance_, distance); }
  /// Whether a copy is as transparent as the vertex that it is made from.
  bool UseGraphicAlpha() const { return uses_graphic_alpha_; }
  void SetUseGraphicAlpha(bool use) { Change(uses_graphic_alpha_, use); }

 protected:
  void AddCopiesBeneath(VertexSet& mesh, std::initializer_list<Vector2> offsets) const;

 private:
  Color color_{0.0f, 0.0f, 0.0f, 0.5f};
  Vector2 distance_{1.0f, -1.0f};
  bool uses_graphic_alpha_ = true;
};

/// One copy, at the effect distance.
class Shadow : public CopyEffect {
 public:
  void ModifyMesh(VertexSet& mesh) override { AddCopiesBeneath(mesh, {EffectDistance()}); }
};

/// Four copies, one along each diagonal. It is no `Shadow`, so a graphic can have both and each is found apart.
class Outline : public CopyEffect {
 public:
  void ModifyMesh(VertexSet& mesh) override;
};

}  // namespace Engine
