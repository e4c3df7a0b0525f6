/*
 * Edits a line of UTF-8 text around a caret that is kept in bytes, while callers give and get its
 * position in UTF-16 units.
 */
#include "engine/ui/text/LineEditor.h"

#include "base/text/Utf16.h"

namespace Engine {

void LineEditor::SetText(std::string text) {
  // Taken before the text changes, because the byte offset has no meaning in the new one.
  const int caret = Caret();
  text_ = std::move(text);
  SetCaret(caret);
}

int LineEditor::Caret() const { return Utf16Length(std::string_view(text_).substr(0, caret_)); }

void LineEditor::SetCaret(int position) { caret_ = ByteOffset(text_, std::max(position, 0)); }

void LineEditor::Insert(char32_t character) {
  if (character < ' ' || character == 0x7F) return;
  std::string bytes;
  AppendCodePoint(bytes, character);
  text_.insert(caret_, bytes);
  caret_ += bytes.size();
}

void LineEditor::Apply(KeyCode key) {
  if (key == KeyCode::Backspace) {
    const size_t previous = Previous();
    // The exchange moves the caret and returns its old place, so the difference is the length of
    // the character before it, or 0 at the start.
    text_.erase(previous, std::exchange(caret_, previous) - previous);
  } else if (key == KeyCode::Delete) {
    text_.erase(caret_, Next() - caret_);
  } else if (key == KeyCode::LeftArrow || key == KeyCode::Home) {
    caret_ = key == KeyCode::Home ? 0 : Previous();
  } else if (key == KeyCode::RightArrow || key == KeyCode::End) {
    caret_ = key == KeyCode::End ? text_.size() : Next();
  }
}

size_t LineEditor::Previous() const { return ByteOffset(text_, std::max(Caret() - 1, 0)); }

size_t LineEditor::Next() const {
  std::string_view rest = std::string_view(text_).substr(caret_);
  if (!rest.empty()) TakeCodePoint(rest);
  // What `TakeCodePoint` leaves in `rest` begins behind the next character; at the end the caret
  // stays.
  return text_.size() - rest.size();
}

}  // namespace Engine
