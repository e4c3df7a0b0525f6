#pragma once

#include "widgets/effects/mesh/ModifiedShadow.h"

namespace RQFrame {

/// An outline of four copies beneath the mesh, one along each diagonal of the effect distance.
class BoxOutline : public ModifiedShadow {
 public:
  static constexpr int maxHalfSampleCount = 20;

  /// In 1..`maxHalfSampleCount`. Every rebuild puts both counts back to 1 before it draws, so a template that asks for
  /// more cannot multiply its vertices beyond five times.
  int halfSampleCountX() const { return half_sample_count_x_; }
  void SetHalfSampleCountX(int count) { Change(half_sample_count_x_, Clamp(count, 1, maxHalfSampleCount)); }
  int halfSampleCountY() const { return half_sample_count_y_; }
  void SetHalfSampleCountY(int count) { Change(half_sample_count_y_, Clamp(count, 1, maxHalfSampleCount)); }

  void ModifyVertices(std::vector<Vertex>& verts) override;

 private:
  int half_sample_count_x_ = 1;
  int half_sample_count_y_ = 1;
};

}  // namespace RQFrame
