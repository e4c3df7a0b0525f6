#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Engine {

/// One UTF-16 unit of a text, with the style that the tags around it give it.
struct StyledUnit {
  enum class Role : uint8_t {
    Character,
    /// Takes no room: part of a tag, or the second half of a surrogate pair.
    Hidden,
    /// The first unit of a quad tag, which keeps room free for a picture.
    Placeholder,
  };

  Role Kind = Role::Character;
  bool IsBold = false;
  char32_t CodePoint = 0;
  /// Absent outside colour tags.
  std::optional<Color32> Tint;
  /// Of a placeholder: its height in the units of the font size, 0 for the font size itself, and its width over that.
  float Size = 0.0f;
  float Aspect = 1.0f;
};

/// Replaces `units` by one entry for each UTF-16 unit of the text.
///
/// With `rich`, these tags are understood: `<b>`…`</b>`, `<color=#RRGGBBAA>`…`</color>` and
/// `<quad size=20 width=1.5 />`. Any other tag, and one that lacks its partner, is shown as it is written.
void StyleText(std::string_view text, bool rich, std::vector<StyledUnit>& units);

/// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a common name such as "blue".
std::optional<Color32> ParseColor(std::string_view text);

}  // namespace Engine
