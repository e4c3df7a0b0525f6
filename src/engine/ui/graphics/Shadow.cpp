#include "engine/ui/graphics/Shadow.h"

#include "base/reflection/Register.h"

namespace Engine {

RQ_CLASS(CopyEffect, MeshEffect)
    .Property("EffectColor", &CopyEffect::EffectColor, &CopyEffect::SetEffectColor)
    .Property("EffectDistance", &CopyEffect::EffectDistance, &CopyEffect::SetEffectDistance)
    .Property("UseGraphicAlpha", &CopyEffect::UseGraphicAlpha, &CopyEffect::SetUseGraphicAlpha);
RQ_CLASS(Shadow, CopyEffect);
RQ_CLASS(Outline, CopyEffect);

void CopyEffect::AddCopiesBeneath(VertexSet& mesh, std::initializer_list<Vector2> offsets) const {
  const std::vector<Vertex> source = mesh.TriangleStream();
  const Color32 color = Color32::From(color_);
  std::vector<Vertex> stream;
  stream.reserve(source.size() * (offsets.size() + 1));
  for (const Vector2 offset : offsets) {
    for (const Vertex& vertex : source) {
      Vertex& copy = stream.emplace_back(vertex);
      copy.Position += Vector3::FromXY(offset);
      copy.Color = color;
      if (uses_graphic_alpha_) copy.Color.a = static_cast<uint8_t>(color.a * vertex.Color.a / 255);
    }
  }
  stream.insert(stream.end(), source.begin(), source.end());
  mesh.SetTriangleStream(stream);
}

void Outline::ModifyMesh(VertexSet& mesh) {
  const auto [x, y] = EffectDistance();
  AddCopiesBeneath(mesh, {{x, y}, {x, -y}, {-x, y}, {-x, -y}});
}

}  // namespace Engine
