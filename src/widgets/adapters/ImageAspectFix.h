#pragma once

#include <optional>

#include "engine/ui/layout/LayoutComponent.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Lays the image or raw image on its object over the whole parent. In a parent that is narrower in shape, the picture
/// keeps its own shape and overflows left and right. In a wider one it overflows by fixed margins, which suit the
/// game's backgrounds; below `IPHONE6Radio` there are none, and the offsets stay as they are.
class ImageAspectFix : public LayoutComponent, public ILayoutController {
 public:
  /// The parent's aspect ratios at which the three wide ranges begin.
  static inline float IPHONE6Radio = 1.7f;
  static inline float DEFAULTRadio = 2.0f;
  static inline float iPhoneXRadio = 2.1f;
  /// The horizontal margins of those ranges, and the vertical one of all three.
  static inline float ScaleOffsetIphone6 = 151.0f;
  static inline float ScaleOffsetDefault = 68.0f;
  static inline float ScaleOffsetDefaultIX = 6.0f;
  static inline float ScaleOffsetY = 131.0f;

  void ApplyLayout(int /*axis*/) override { UpdateSize(); }

 private:
  /// How far the picture reaches beyond each side of the parent; nothing where the offsets are left alone.
  static std::optional<Vector2> Overflow(Vector2 parent, Vector2 picture);

  void UpdateSize();
  std::optional<Vector2> PictureSize() const;
};

}  // namespace RQFrame
