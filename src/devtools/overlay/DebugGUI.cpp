/*
 * Builds buttons and toggles from bare objects, without templates. `createUI` makes the object,
 * places it and passes the component to `setupComponent`; the item builders then add a label, and
 * for a toggle also a face and a check mark, as children stretched over the control.
 */
#include "devtools/overlay/DebugGUI.h"

#include "base/reflection/Type.h"
#include "base/text/NumberText.h"
#include "engine/ui/canvas/RectUtility.h"
#include "engine/ui/text/Text.h"

namespace RQFrame {
namespace {

constexpr Color kFaceColor{0.8f, 0.8f, 0.8f, 0.5f};
constexpr Color kCheckMarkColor{0.0f, 0.0f, 0.8f, 0.5f};
constexpr float kItemWidth = 100.0f;

void setupText(Text& text) {
  text.SetFont(Font::Default());
  text.SetAlignment(Alignment::MiddleCenter);
  text.SetHorizontalOverflow(HorizontalOverflow::Overflow);
}

void AddFace(Selectable& control) {
  const auto face = control.GetSceneObject()->AddComponent<Image>();
  face->SetColor(kFaceColor);
  control.SetTargetGraphic(face);
}

template <std::derived_from<Graphic> T>
Handle<T> AddFilling(const Component& parent, std::string name, Color color) {
  // The zero position and width are placeholders, which the stretch on the next line replaces.
  const auto graphic = DebugGUI::createUI<T>(parent.GetTransform(), std::move(name), 0.0f, 0.0f);
  DebugGUI::setUIFill(graphic->GetTransform());
  graphic->SetColor(color);
  return graphic;
}

void AddLabel(const Component& parent, const std::string& text) {
  AddFilling<Text>(parent, "txt", Color::Black())->SetText(text);
}

}  // namespace

void DebugGUI::setupComponent(Handle<Component> component) {
  const Type& type = component->GetClass();
  if (type == ClassOf<Text>()) setupText(*component.As<Text>());
  if (type == ClassOf<Button>()) AddFace(*component.As<Button>());
}

// With both anchors and the pivot at the lower left corner, the anchored position is the element's
// own lower left corner and the size delta is its full size. An item of 100 by 25 thus gets a
// delta of exactly that.
void DebugGUI::setUIRect(Handle<Transform> transform, Rect rect) {
  RectTransform& node = *transform->GetRectTransform();
  node.SetAnchorMin({});
  node.SetAnchorMax({});
  node.SetPivot({});
  node.SetAnchoredPosition(rect.Min());
  node.SetSizeDelta(rect.Size());
}

void DebugGUI::setUIFill(Handle<Transform> transform) { RectUtility::Stretch(*transform->GetRectTransform()); }

Handle<Button> DebugGUI::createItemButton(const std::string& name) {
  const auto button = createUI<Button>(nullptr, name, 0.0f, kItemWidth);
  AddLabel(*button, name);
  return button;
}

Handle<Toggle> DebugGUI::createItemToggle(const std::string& name) {
  const auto toggle = createUI<Toggle>(nullptr, name, 0.0f, kItemWidth);
  // `setupComponent` gives a face to buttons only, so a toggle gets its own here.
  AddFace(*toggle);
  toggle->SetCheckMark(AddFilling<Image>(*toggle, "mak", kCheckMarkColor));
  AddLabel(*toggle, name);
  return toggle;
}

std::string DebugGUI::NumberToString(int64_t number) {
  constexpr int64_t kFiveDigits = 10'000;
  // Negative numbers also end here, unscaled, however large they are.
  if (number < kFiveDigits) return NumberText(number);
  const float kibi = static_cast<float>(number) / 1024.0f;
  // The limit is 10,240,000. One less gives 9,999.999K, while the limit itself is 10,000K and so
  // becomes 9.766M.
  return number < kFiveDigits * 1024 ? NumberText(kibi, "N3") + "K" : NumberText(kibi / 1024.0f, "N3") + "M";
}

}  // namespace RQFrame
