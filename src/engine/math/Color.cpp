/*
 * Formats colours as text: float channels with three decimals, byte channels as whole numbers.
 */
#include "engine/math/Color.h"

#include <fmt/format.h>

namespace Engine {

std::string Color::ToString() const { return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", r, g, b, a); }

std::string Color32::ToString() const { return fmt::format("RGBA({}, {}, {}, {})", r, g, b, a); }

}  // namespace Engine
