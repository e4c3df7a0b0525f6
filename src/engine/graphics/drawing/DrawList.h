#pragma once

#include <span>
#include <vector>

#include "engine/graphics/drawing/DrawCall.h"

namespace Engine {

/// The calls for all that a camera sees of the renderers and `groups`, in the order in which they are to be drawn:
/// opaque things before transparent ones, and within each by sorting layer, sorting order and render queue; then opaque
/// things from front to back and transparent ones from back to front.
std::vector<DrawCall> ListCameraCalls(const Camera& camera, std::span<const DrawGroup> groups);

/// The calls for overlays, by sorting layer and order.
std::vector<DrawCall> ListOverlayCalls(std::span<const DrawGroup> groups);

/// False when the whole box lies beyond one of the six planes of a view.
bool MayBeInView(const Bounds& box, const Matrix4x4& world_to_clip);

}  // namespace Engine
