/*
 * Formats a rectangle's corner and size as text with two decimals.
 */
#include "engine/math/Rect.h"

#include <fmt/format.h>

namespace Engine {

std::string Rect::ToString() const {
  return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", x, y, width, height);
}

}  // namespace Engine
