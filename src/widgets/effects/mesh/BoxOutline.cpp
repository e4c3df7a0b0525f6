#include "widgets/effects/mesh/BoxOutline.h"

#include "base/reflection/Register.h"

namespace RQFrame {
namespace {

constexpr Vector2 kDiagonals[] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};

}  // namespace

RQ_CLASS(BoxOutline, ModifiedShadow)
    .Property("halfSampleCountX", &BoxOutline::halfSampleCountX, &BoxOutline::SetHalfSampleCountX)
    .Property("halfSampleCountY", &BoxOutline::halfSampleCountY, &BoxOutline::SetHalfSampleCountY);

// Each pass turns the current range into a shadow and appends an untouched copy, which the next
// pass takes. With 6 vertices the shadows end up in 0..23 and the original in 24..29, drawn last.
void BoxOutline::ModifyVertices(std::vector<Vertex>& verts) {
  if (!IsActiveAndEnabled()) return;
  half_sample_count_x_ = half_sample_count_y_ = 1;

  const auto count = static_cast<int>(verts.size());
  // Room for all five sets at once, so the four passes need not reallocate.
  verts.reserve(verts.size() * (std::size(kDiagonals) + 1));
  const Color32 color = Color32::From(EffectColor());
  const auto [x, y] = EffectDistance();
  for (int start = 0; const Vector2 diagonal : kDiagonals) {
    ApplyShadow(verts, color, start, start + count, diagonal.x * x, diagonal.y * y);
    start += count;
  }
}

}  // namespace RQFrame
