/*
 * Keeps a chosen index and its caption in step, and builds a new list from the template each time
 * it opens. `Show` copies the template, fills it with one toggle per option, fits and places it,
 * and lays a screen-wide blocker just beneath it. A click on an item closes the list and then sets
 * the value; a click on the blocker only closes it. `list_` doubles as the open state, so `Hide`
 * clears it at once although the objects last until the end of the frame.
 */
#include "engine/ui/controls/Dropdown.h"

#include "base/reflection/Register.h"
#include "engine/EngineLog.h"
#include "engine/content/Instantiate.h"
#include "engine/ui/canvas/RectUtility.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/GraphicRaycaster.h"

namespace Engine {
namespace {

/// How far above the dropdown's own canvas the list sorts.
constexpr int kListOrder = 30000;

/// Hit like a rectangle, and never drawn.
class HitArea : public Graphic {
 protected:
  void FillMesh(VertexSet&) override {}
};

template <class T>
Handle<T> Require(SceneObject& object) {
  // A template may bring its own canvas or raycaster, and its copy then keeps using it.
  const auto present = object.GetComponent<T>();
  return present ? present : object.AddComponent<T>();
}

void SortAbove(const Canvas& below, int distance, SceneObject& object) {
  const auto canvas = Require<Canvas>(object);
  canvas->OverrideSorting = true;
  canvas->SortingLayer = below.SortingLayer;
  // Added as doubles, because an order near the top of the int range plus the distance would
  // overflow an int.
  canvas->SortingOrder = TruncateToInt(static_cast<double>(below.SortingOrder) + distance);
  Require<GraphicRaycaster>(object);
}

}  // namespace

RQ_CLASS(HitArea, Graphic).Private();

RQ_CLASS(Dropdown, Selectable)
    .Field("Template", &Dropdown::Template)
    .Field("CaptionText", &Dropdown::CaptionText)
    .Field("ItemText", &Dropdown::ItemText)
    .Property("Options", &Dropdown::Options, &Dropdown::SetOptions)
    .Property("Value", &Dropdown::GetValue, &Dropdown::SetValue);

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  RefreshShownValue();
}

void Dropdown::AddOption(std::string option) {
  options_.push_back(std::move(option));
  RefreshShownValue();
}

// The lower bound is applied last, so no options give 0: the upper bound is then -1. With three
// options, a stored 7 reads as 2.
int Dropdown::GetValue() const { return std::max(0, std::min(value_, static_cast<int>(options_.size()) - 1)); }

void Dropdown::SetValue(int index) {
  const int before = GetValue();
  value_ = index;
  // Outside a scene the raw index stays. A 2 set before there are options reads as 0, and as 2
  // once three have been set.
  if (GetSceneObject()->GetScene()) value_ = GetValue();
  RefreshShownValue();
  // Compares the limited values, so asking for 9 when the last option is already chosen raises
  // nothing.
  if (GetValue() != before) ValueChanged(GetValue());
}

void Dropdown::RefreshShownValue() {
  if (!CaptionText) return;
  CaptionText->SetText(options_.empty() ? "" : options_[GetValue()]);
  // Outside a scene, the caption's own members may still be to come.
  has_written_caption_ = GetSceneObject()->GetScene() != nullptr;
}

void Dropdown::Show() {
  const auto canvas = Canvas::Of(GetTransform());
  if (IsOpen() || !IsInteractable() || !canvas) return;
  const auto item = Template ? Template->GetComponentInChildren<Toggle>(Inactive::Include) : nullptr;
  // The toggle must lie below the template's root: items are added beside it, and next to the root
  // they would fall outside the list.
  if (!item || item->GetRectTransform() == Template || !Template->Parent()) {
    return EngineLog::Error("The dropdown " + Name() + " needs a template with a toggle in it");
  }

  // A list closed earlier in this frame may still exist, so it is removed before its successor
  // takes the name.
  if (const auto closing = Template->Parent()->Find(kListName)) closing->GetSceneObject()->DestroyNow();
  list_ = Instantiate(Template, Template->Parent(), Placement::KeepLocal);
  list_->SetName(std::string(kListName));
  SortAbove(*canvas->SortingCanvas(), kListOrder, *list_->GetSceneObject());

  const auto item_template = list_->GetComponentInChildren<Toggle>(Inactive::Include);
  item_template->GetSceneObject()->SetActive(false);
  for (int index = 0; index < std::ssize(options_); ++index) AddItem(item_template, index);
  // The height must be final before the overhang is measured.
  FitList(*item_template->GetRectTransform());
  KeepListOnCanvas();
  list_->GetSceneObject()->SetActive(true);
  AddBlocker();
}

// At the end of the frame, so that the other handlers of the clicked item still find it in its place.
void Dropdown::Hide() {
  if (list_) Destroy(list_->GetSceneObject());
  Destroy(blocker_);
  list_ = nullptr;
  blocker_ = nullptr;
}

Handle<Toggle> Dropdown::CreateItem(Handle<Toggle> item_template) {
  return Instantiate(item_template, item_template->GetTransform()->Parent(), Placement::KeepLocal);
}

void Dropdown::OnCreated() {
  Selectable::OnCreated();
  if (Template) Template->GetSceneObject()->SetActive(false);
  // Without options the caption keeps the text it was made with.
  if (!has_written_caption_ && !options_.empty()) RefreshShownValue();
}

void Dropdown::OnDisabled() {
  Hide();
  Selectable::OnDisabled();
}

void Dropdown::AddItem(Handle<Toggle> item_template, int index) {
  const auto item = CreateItem(item_template);
  item->SetName("Item " + std::to_string(index) + ": " + options_[index]);
  if (const auto label = LabelOf(item)) label->SetText(options_[index]);
  // Marking the current choice while the list is built must not run the handlers of a click.
  item->SetIsOnWithoutNotify(index == GetValue());
  // Clicking the chosen item switches it off, so it is set on again; either way the click counts
  // as a choice. Hiding comes before `SetValue`, so listeners of `ValueChanged` find the dropdown
  // closed.
  item->ValueChanged += Bind(this, [this, item, index](bool) {
    item->SetIsOnWithoutNotify(true);
    Hide();
    SetValue(index);
  });

  const auto rect = item->GetRectTransform();
  const float height = rect->GetRect().height;
  // Items stack downwards: with a height of 20, the item at index 2 starts 40 below the top.
  RectUtility::SetInsetAndSize(*rect, Edge::Top, height * static_cast<float>(index), height);
  item->GetSceneObject()->SetActive(true);
}

// A copy has its texts in the order of the template's item.
Handle<Text> Dropdown::LabelOf(Handle<Toggle> item) const {
  const auto own = item->GetComponentsInChildren<Text>(Inactive::Include);
  const auto original =
      Template->GetComponentInChildren<Toggle>(Inactive::Include)->GetComponentsInChildren<Text>(Inactive::Include);
  // `ItemText` points into the template, not into the copy, so its position among the template's
  // texts is looked up and used on the copy. An unset or foreign label falls back to the first
  // text.
  const auto found = std::ranges::find(original, ItemText);
  const auto index = found == original.end() ? 0 : found - original.begin();
  return index < std::ssize(own) ? own[index] : nullptr;
}

void Dropdown::FitList(const RectTransform& item_template) {
  const float height = item_template.GetRect().height * static_cast<float>(options_.size());
  const auto content = item_template.Parent()->GetRectTransform();
  // With no container between item and list, the list itself takes the full height and there is
  // nothing to scroll.
  if (!content || content == list_) return list_->SetSizeOnAxis(1, height);

  const auto view = content->Parent()->GetRectTransform();
  const float spare = (view ? view : list_)->GetRect().height - height;
  // Three items of 20 in a view of 150 leave 90 spare, so a list of 160 shrinks to 70. When the
  // items need more than the view, the list keeps its height and the content runs past the view.
  if (spare > 0.0f) list_->SetSizeOnAxis(1, list_->GetRect().height - spare);
  RectUtility::SetInsetAndSize(*content, Edge::Top, 0.0f, height);
}

// A list that would hang over the bottom or the top opens to the other side.
void Dropdown::KeepListOnCanvas() {
  const auto root = Canvas::Of(GetTransform())->RootCanvas()->GetRectTransform();
  const auto overhang = [&] {
    const Rect area = RectUtility::EnclosingRect(*list_, *root);
    return std::max({root->GetRect().y - area.y, area.YMax() - root->GetRect().YMax(), 0.0f});
  };
  // Mirrors the list vertically about its parent's middle. Minimum and maximum swap roles to stay
  // in order, and a second call undoes the first.
  const auto flip = [this] {
    const Vector2 min = list_->AnchorMin();
    const Vector2 max = list_->AnchorMax();
    list_->SetAnchorMin({min.x, 1.0f - max.y});
    list_->SetAnchorMax({max.x, 1.0f - min.y});
    list_->SetPivot({list_->Pivot().x, 1.0f - list_->Pivot().y});
    list_->SetAnchoredPosition(Vector2::Scale(list_->AnchoredPosition(), {1.0f, -1.0f}));
  };
  const float before = overhang();
  if (before == 0.0f) return;
  flip();
  // The flip stays only if it lessens the overhang; a list too tall for both sides goes back to
  // the template's side.
  if (overhang() >= before) flip();
}

void Dropdown::AddBlocker() {
  const auto canvas = Canvas::Of(GetTransform());
  blocker_ = SceneObject::CreateRect("Blocker", canvas->RootCanvas()->GetTransform());
  RectUtility::Stretch(*blocker_->GetRectTransform());
  // One step below the list, so that items stay clickable while clicks beside them land on the
  // blocker.
  SortAbove(*canvas->SortingCanvas(), kListOrder - 1, *blocker_);
  blocker_->AddComponent<HitArea>();
  blocker_->AddComponent<Button>()->Clicked += Bind(this, &Dropdown::Hide);
}

}  // namespace Engine
