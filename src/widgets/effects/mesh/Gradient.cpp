/*
 * Recolours the triangle stream by height: one pass finds the lowest and highest vertex, a second
 * blends each vertex between the two colours.
 */
#include "widgets/effects/mesh/Gradient.h"

#include <algorithm>

#include "base/reflection/Register.h"

namespace RQFrame {
namespace {

/// Drops each channel's fraction, where `Color32::Lerp` rounds.
Color32 Mix(Color32 from, Color32 to, float t) {
  // Halfway from 0 to 255 is 127.5, which becomes 127.
  const auto mix = [t](float start, float end) { return TruncateToInt<uint8_t>(LerpUnclamped(start, end, t)); };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

float HeightOf(const Vertex& vertex) { return vertex.Position.y; }

}  // namespace

// Both spellings of a colour use the same getter and setter; the capitalised ones are marked
// transient.
RQ_CLASS(Gradient, MeshEffect)
    .Property("topColor", &Gradient::TopColor, &Gradient::SetTopColor)
    .Property("bottomColor", &Gradient::BottomColor, &Gradient::SetBottomColor)
    .Property("TopColor", &Gradient::TopColor, &Gradient::SetTopColor)
    .Transient()
    .Property("BottomColor", &Gradient::BottomColor, &Gradient::SetBottomColor)
    .Transient();

void Gradient::ModifyMesh(VertexSet& mesh) {
  if (!IsActiveAndEnabled()) return;
  std::vector<Vertex> stream = mesh.TriangleStream();
  // `minmax` must not be given an empty range.
  if (!stream.empty()) {
    // These are copies of the two vertices, so recolouring the stream does not touch them.
    const auto [lowest, highest] = std::ranges::minmax(stream, {}, HeightOf);
    for (Vertex& vertex : stream) {
      vertex.Color = Mix(bottom_color_, top_color_, InverseLerp(HeightOf(lowest), HeightOf(highest), HeightOf(vertex)));
    }
  }
  mesh.SetTriangleStream(stream);
}

}  // namespace RQFrame
