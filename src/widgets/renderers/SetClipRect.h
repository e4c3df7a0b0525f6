#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/drawing/Renderer.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Confines renderers to its object's rectangle, by giving their materials "_ClipRect": left, bottom, right and top, as
/// the canvas's camera projects them before the perspective division. The shader "RQClipRect" obeys it.
///
/// The materials are the shared ones, so all their users get the rectangle that was written last. Without a rectangle,
/// a canvas above and a camera for that, nothing happens.
class SetClipRect : public Component {
 public:
  /// Without a list, as in the first frame: the renderers of all active objects from this one down.
  void SetRect(const std::optional<std::vector<Handle<Renderer>>>& renderers = std::nullopt);
  /// The same for those of the components that are renderers.
  void SetRectInChildren(const std::optional<std::vector<Handle<Component>>>& components = std::nullopt);

 protected:
  void OnStarted() override { SetRect(); }

 private:
  std::optional<Vector4> ProjectedRect() const;
};

}  // namespace RQFrame
