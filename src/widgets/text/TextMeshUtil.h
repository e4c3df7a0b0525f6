#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/graphics/Image.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// What the text widgets do with the mesh of a text, which has a quad for each UTF-16 unit.
struct TextMeshUtil {
  /// The order of a quad's vertices.
  enum Corner { kTopLeft, kTopRight, kBottomRight, kBottomLeft, kCorners };

  /// Boxes around `count` vertices from `first`, or as many as the mesh has; none when `first` is not in it. A vertex
  /// to the left of the box so far has wrapped, and begins the next box.
  static std::vector<Rect> LineBoxes(const VertexSet& mesh, int64_t first, int count);

  /// A new image at the origin of `parent`, on its layer.
  static Handle<Image> CreateImage(Handle<Transform> parent);
  /// Puts an image's pivot on a point of its parent's mesh, wherever the parent's own pivot is.
  static void PlaceImage(Image& image, Vector2 point);
};

}  // namespace RQFrame
