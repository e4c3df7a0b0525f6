#pragma once

#include "engine/ui/controls/Selectable.h"
#include "engine/ui/text/LineEditor.h"
#include "engine/ui/text/Text.h"

namespace Engine {

/// One line of text that the user edits. It has the focus from being selected or clicked until it is deselected or the
/// return key is hit.
class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler, public IKeystrokeHandler {
 public:
  /// Sees one typed UTF-16 unit, with the text and the position where it would go, and gives the unit to take instead;
  /// 0 refuses the character.
  using Validator = Delegate<char16_t(const std::string& text, int position, char16_t added)>;

  /// Each gets what the one before it gave.
  std::vector<Validator> Validators;
  /// The most UTF-16 units that can be typed; 0 for any number.
  int CharacterLimit = 0;

  /// Raised for each change, by the user or by code.
  Multicast<void(const std::string&)> ValueChanged;
  /// Raised when the field loses the focus.
  Multicast<void(const std::string&)> EditEnded;

  const std::string& GetText() const { return editor_.GetText(); }
  void SetText(const std::string& text);
  void SetTextWithoutNotify(const std::string& text);

  /// Shows as much of the text as fits, around the caret. The field switches off its tags and its wrapping.
  Handle<Text> TextComponent() const { return label_; }
  void SetTextComponent(Handle<Text> label);
  /// Enabled while the text is empty.
  Handle<Graphic> Placeholder() const { return placeholder_; }
  void SetPlaceholder(Handle<Graphic> placeholder);

  bool IsFocused() const { return is_focused_; }
  int CaretPosition() const { return editor_.Caret(); }

  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerClick(const PointerEventData&) override { Focus(); }
  void OnSelect(const EventData& event) override;
  void OnDeselect(const EventData& event) override;
  void OnSubmit(const EventData&) override { is_focused_ ? Unfocus() : Focus(); }
  void OnKeystroke(const Keystroke& stroke) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnRectChanged() override { Refresh(); }

 private:
  void Focus();
  void Unfocus();
  void Type(char32_t character);
  void Refresh();
  /// Scrolls so that the caret is in view, and gives the part of the text that is.
  std::string ScrollToCaret();
  /// Of the text that the label shows, in the label's own space.
  std::vector<Rect> ShownCarets() const;
  void ShowCaret();
  Steps Blink();

  LineEditor editor_;
  Handle<Text> label_;
  Handle<Graphic> placeholder_;
  Handle<Graphic> caret_;
  RoutineHandle blink_;
  int first_shown_ = 0;
  bool is_focused_ = false;
};

}  // namespace Engine
