#pragma once

#include <string>
#include <string_view>

#include "engine/input/KeyCode.h"

namespace Engine {

/// A line of text and a caret in it, which never stands inside a surrogate pair. Positions count UTF-16 units.
class LineEditor {
 public:
  const std::string& GetText() const { return text_; }
  /// The caret stays where it is, if the text is long enough.
  void SetText(std::string text);

  int Caret() const;
  void SetCaret(int position);
  void MoveCaretToEnd() { caret_ = text_.size(); }

  /// Control characters are ignored.
  void Insert(char32_t character);
  /// Backspace, delete, left, right, home and end; any other key is ignored.
  void Apply(KeyCode key);

 private:
  size_t Previous() const;
  size_t Next() const;

  std::string text_;
  size_t caret_ = 0;  // in bytes
};

}  // namespace Engine
