#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// One line of an input script. Which members count depends on the verb.
struct ScriptStep {
  enum class Verb { Wait, Gone, Tap, Drag, Accept, Key, Type, Pause, Shot, Quit };

  Verb Does = Verb::Quit;
  std::string Node;
  /// What is typed, or the name of a picture.
  std::string Text;
  KeyCode Key = KeyCode::None;
  Vector2 Offset;
  float Seconds = 0.0f;

  /// The line and its number, for messages.
  std::string Source;
};

/// What a player does, written down a step to a line; docs/formats.md has the syntax.
struct InputScript {
  /// Throws a `FormatError` that names the first line which is no step.
  static InputScript Parse(std::string_view text);

  std::vector<ScriptStep> Steps;
};

}  // namespace RQFrame
