/*
 * Edits one line of text and shows the stretch around the caret that fits a label. A LineEditor
 * holds the text and the caret; handlers change it, and Refresh then passes the result to the
 * placeholder, the label and the caret graphic. The shown stretch starts at first_shown_, in
 * UTF-16 units, which turns positions in the label into positions in the text. Refresh runs before
 * listeners are told, so they find the display up to date.
 */
#include "engine/ui/controls/InputField.h"

#include "base/reflection/Register.h"
#include "base/text/Utf16.h"
#include "engine/ui/canvas/RectUtility.h"

namespace Engine {
namespace {

constexpr float kBlinkSeconds = 0.5f;
constexpr float kCaretPixels = 2.0f;

std::vector<Rect> CaretsOf(const std::string& text, const Text& label) {
  const TextSettings settings = label.GenerationSettings();
  TextGenerator generator;
  generator.Populate(text, settings);
  std::vector<Rect> carets;
  for (const Rect caret : generator.Carets()) {
    // Dividing by the scale turns pixels into the label's units. The width is added before that:
    // at scale 2 the 2 pixels become 1 unit, so they stay 2 pixels on screen.
    carets.push_back(Rect::FromMinMax(caret.Min() / settings.ScaleFactor,
                                      (caret.Max() + Vector2{kCaretPixels, 0.0f}) / settings.ScaleFactor));
  }
  return carets;
}

}  // namespace

RQ_CLASS(InputField, Selectable)
    .Property("TextComponent", &InputField::TextComponent, &InputField::SetTextComponent)
    .Property("Placeholder", &InputField::Placeholder, &InputField::SetPlaceholder)
    .Property("Text", &InputField::GetText, &InputField::SetText)
    .Field("CharacterLimit", &InputField::CharacterLimit)
    .Property("IsFocused", &InputField::IsFocused);

void InputField::SetText(const std::string& text) {
  if (text == GetText()) return;
  SetTextWithoutNotify(text);
  // Listeners get a copy, because GetText returns a reference into the editor and a listener may
  // set the text again.
  ValueChanged(std::string(GetText()));
}

void InputField::SetTextWithoutNotify(const std::string& text) {
  editor_.SetText(text);
  Refresh();
}

void InputField::SetTextComponent(Handle<Text> label) {
  label_ = label;
  Refresh();
}

void InputField::SetPlaceholder(Handle<Graphic> placeholder) {
  placeholder_ = placeholder;
  Refresh();
}

void InputField::OnPointerDown(const PointerEventData& event) {
  Selectable::OnPointerDown(event);
  Focus();
  // Focus refuses a field that is not interactable, so the flag is tested again here.
  if (!is_focused_ || !label_) return;
  const auto point = RectUtility::ScreenPointToLocalPoint(*label_->GetTransform(), event.Position, event.PressCamera());
  if (!point) return;
  const auto carets = ShownCarets();
  const auto nearest = std::ranges::min_element(carets, {}, [&](Rect caret) { return std::abs(caret.x - point->x); });
  // Carets are counted from the first shown unit: with first_shown_ at 3, the shown caret 2 is
  // position 5 of the text.
  editor_.SetCaret(first_shown_ + static_cast<int>(nearest - carets.begin()));
  Refresh();
}

void InputField::OnSelect(const EventData& event) {
  Selectable::OnSelect(event);
  Focus();
}

void InputField::OnDeselect(const EventData& event) {
  Selectable::OnDeselect(event);
  Unfocus();
}

void InputField::OnKeystroke(const Keystroke& stroke) {
  if (!is_focused_ || !IsInteractable()) return;
  const std::string before = GetText();
  stroke.Character != 0 ? Type(stroke.Character) : editor_.Apply(stroke.Key);
  Refresh();
  if (GetText() != before) ValueChanged(std::string(GetText()));
}

void InputField::OnEnabled() {
  Selectable::OnEnabled();
  Refresh();
}

void InputField::OnDisabled() {
  Selectable::OnDisabled();
  Unfocus();
}

void InputField::Focus() {
  if (is_focused_ || !IsInteractable()) return;
  // Set before Select, which can lead back here through OnSelect; the second call then returns at
  // once.
  is_focused_ = true;
  editor_.MoveCaretToEnd();
  Select();
  Refresh();
}

void InputField::Unfocus() {
  // The exchange lets EditEnded be raised once for each focus, though submit, deselect and disable
  // all lead here. With the flag already cleared, Refresh does not create the caret again.
  if (!std::exchange(is_focused_, false)) return;
  StopRoutine(blink_);
  if (caret_) caret_->GetSceneObject()->DestroyNow();
  Refresh();
  EditEnded(std::string(GetText()));
}

void InputField::Type(char32_t character) {
  std::string typed;
  AppendCodePoint(typed, character);
  std::u16string units = ToUtf16(typed);
  // Counts units, not characters: with 4 units of 5 used, an emoji of 2 units is refused whole.
  if (CharacterLimit > 0 && Utf16Length(GetText()) + std::ssize(units) > CharacterLimit) return;
  for (char16_t& unit : units) {
    // Iterates over a copy, so a validator may change the list. Nothing is inserted until all
    // units have passed, so a refusal of the second half of a pair leaves no first half behind.
    for (const Validator& validate : std::vector(Validators)) {
      unit = validate(GetText(), CaretPosition(), unit);
      if (unit == 0) return;
    }
  }
  const std::string accepted = ToUtf8(units);
  for (std::string_view rest = accepted; !rest.empty();) editor_.Insert(TakeCodePoint(rest));
}

void InputField::Refresh() {
  if (placeholder_) placeholder_->SetEnabled(GetText().empty());
  if (!label_) return;
  // Both settings go before the text, because measuring the carets uses the label's current
  // settings.
  label_->SetSupportRichText(false);
  label_->SetHorizontalOverflow(HorizontalOverflow::Overflow);
  label_->SetText(IsActiveAndEnabled() ? ScrollToCaret() : GetText());
  if (is_focused_) ShowCaret();
}

std::string InputField::ScrollToCaret() {
  const std::vector<Rect> carets = CaretsOf(GetText(), *label_);
  const float room = label_->GetRectTransform()->GetRect().width;
  const auto fits = [&](int from, int to) { return carets[to].x - carets[from].x <= room; };
  const int end = static_cast<int>(carets.size()) - 1;
  const int caret = is_focused_ ? std::min(CaretPosition(), end) : 0;

  // Moves the start back to a caret before it, then forward until the caret fits, then back again
  // while the rest of the text still fits, so that deleting leaves no needless gap. With units 10
  // wide, room for 50 and the caret at the end of 8, the start becomes 3; after one deletion it
  // becomes 2.
  first_shown_ = std::min(first_shown_, caret);
  while (first_shown_ < caret && !fits(first_shown_, caret)) ++first_shown_;
  while (first_shown_ > 0 && fits(first_shown_ - 1, end)) --first_shown_;
  int last = caret;
  while (last < end && fits(first_shown_, last + 1)) ++last;

  // The text is UTF-8 but positions are UTF-16 units: after one "é", unit 1 is byte 2.
  const size_t from = ByteOffset(GetText(), first_shown_);
  first_shown_ = Utf16Length(std::string_view(GetText()).substr(0, from));  // never half a surrogate pair
  return GetText().substr(from, ByteOffset(GetText(), last) - from);
}

std::vector<Rect> InputField::ShownCarets() const { return CaretsOf(label_->GetText(), *label_); }

void InputField::ShowCaret() {
  if (!caret_) {
    caret_ = SceneObject::CreateRect("Caret", label_->GetTransform())->AddComponent<Graphic>();
    caret_->RaycastTarget = false;
  }
  const auto carets = ShownCarets();
  // With the caret at 7 and first_shown_ at 3, this takes shown caret 4. The clamp keeps the index
  // within the carets that the label has.
  const Rect place = carets[Clamp<size_t>(CaretPosition() - first_shown_, 0, carets.size() - 1)];
  const auto rect = caret_->GetRectTransform();
  rect->SetSizeDelta(place.Size());
  rect->SetLocalPosition(Vector3::FromXY(place.Center()));
  caret_->SetColor(label_->GetColor());

  // Afresh, so that the caret is seen while the user types.
  StopRoutine(blink_);
  blink_ = StartRoutine(Blink());
}

Steps InputField::Blink() {
  // Starts visible and ends by itself once the caret object is gone.
  for (bool is_shown = true; caret_; is_shown = !is_shown) {
    caret_->GetCanvasRenderer()->SetAlpha(is_shown ? 1.0f : 0.0f);
    co_yield WaitForUnscaledSeconds(kBlinkSeconds);
  }
}

}  // namespace Engine
