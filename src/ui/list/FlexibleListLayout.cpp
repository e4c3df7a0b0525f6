// The half of `FlexibleList` that decides which items are in view, and gives those their instances.

#include "assets/pools/SceneObjectPoolManager.h"
#include "base/ScopeExit.h"
#include "engine/content/Instantiate.h"
#include "engine/ui/canvas/RectUtility.h"
#include "ui/list/FlexibleList.h"

namespace RQFrame {

struct FlexibleList::Pass {
  View Seen;
  bool HasMeasured = false;
  Range Shown;
};

void FlexibleList::UpdateVisiableItems() {
  if (is_busy_) return;
  const View view = CurrentView();
  if (std::exchange(columns_, Columns()) != Columns()) MakeContentDirty();
  if (!is_content_dirty_ && view == view_) return;

  // The mark is taken first, so that what the callbacks change is laid out in the next frame. So is a failed layout.
  const bool has_changed = std::exchange(is_content_dirty_, false);
  bool has_finished = false;
  is_busy_ = true;
  const ScopeExit done([&] {
    is_busy_ = false;
    if (!has_finished) MakeContentDirty();
  });
  if (DoLayout(view, has_changed)) DoLayout(view, is_content_dirty_);
  view_ = view;
  has_finished = true;
}

FlexibleList::View FlexibleList::CurrentView() const {
  const auto content = Content();
  const float top = -content->LocalPosition().y;
  return {top, top - scrollView()->Viewport()->GetRect().height, content->GetRect().height};
}

// While the items are as they were, their offsets still hold. The only ones with anything to do are then those that are
// near the view now and those that were shown before. They are visited in order, as in a walk over all of them, because
// that decides the order of the events and which instance a pool hands to whom.
bool FlexibleList::DoLayout(const View& view, bool visit_all) {
  Pass pass{.Seen = view};
  if (visit_all || tallest_ == kInfinity) {
    tallest_ = 0.0f;
    Walk({0, items_.size()}, pass);
  } else {
    const Range near = RangeNear(view);
    const auto [first, second] = std::ranges::minmax(near, shown_, {}, &Range::Begin);
    const size_t next = Walk(first, pass);
    Walk({std::max(next, second.Begin), second.End}, pass);
  }
  if (IsDestroyed()) return false;
  shown_ = pass.Shown;
  FitContent();
  return pass.HasMeasured;
}

// In a grid a tall cell may reach down past its row, so the range begins as early as the tallest item could.
FlexibleList::Range FlexibleList::RangeNear(const View& view) const {
  const auto first_that_is_not = [this](const auto& holds) {
    return static_cast<size_t>(std::ranges::partition_point(items_, holds) - items_.begin());
  };
  return {first_that_is_not([&](const Item& item) { return item->offset - tallest_ > view.Top + extents; }),
          first_that_is_not([&](const Item& item) { return item->offset >= view.Bottom - extents; })};
}

size_t FlexibleList::Walk(Range range, Pass& pass) {
  size_t index = range.Begin;
  float row_top = index > 0 && index < items_.size() ? items_[index]->offset : 0.0f;
  // Once a size or the list itself has changed, all the later offsets may have too.
  const auto must_go_on = [&] { return index < range.End || pass.HasMeasured || is_content_dirty_; };
  for (; index < items_.size() && must_go_on() && !IsDestroyed(); ++index) {
    const Item item = items_[index];
    item->offset = row_top;
    Visit(*item, index, pass);
    tallest_ = item->size >= 0.0f ? std::max(tallest_, item->size) : kInfinity;
    if (index % Columns() == Columns() - 1) row_top -= item->size;
    if (item->state == ItemState::Show) pass.Shown = {pass.Shown.End == 0 ? index : pass.Shown.Begin, index + 1};
  }
  return index;
}

void FlexibleList::Visit(FlexibleItem& item, size_t index, Pass& pass) {
  const float top = item.offset;
  const float bottom = top - item.size;
  if (top < pass.Seen.Bottom - extents || bottom > pass.Seen.Top + extents) return HideItem(item, index);
  if (top <= pass.Seen.Bottom || bottom >= pass.Seen.Top) {
    if (item.component) item.component->GetSceneObject()->SetActive(false);
    return;
  }
  if (item.blur) {
    item.size = Provider()->MeauseItemSize(item.data);
    item.blur = false;
    pass.HasMeasured = true;
  }
  ShowItem(item, index);
}

void FlexibleList::FitContent() {
  const auto content = Content();
  const float bottom = items_.empty() ? 0.0f : items_.back()->offset - items_.back()->size;
  if (suffix_) suffix_->SetParent(content, Placement::KeepLocal);
  if (cellCount > 0) {
    content->SetAnchorMin({0.0f, 1.0f});
    content->SetAnchorMax({1.0f, 1.0f});
  }
  content->SetSizeDelta({0.0f, SuffixHeight() - bottom});
  // Last, because a change of the content's size moves whatever is not anchored to its top.
  if (suffix_) suffix_->SetLocalPosition({0.0f, bottom, 0.0f});
}

void FlexibleList::UpdateContentSize() {
  float height = 0.0f;
  for (size_t index = 0; index < items_.size(); ++index) {
    const bool ends_row = index % Columns() == Columns() - 1 || index + 1 == items_.size();
    if (ends_row) height += items_[index]->size;
  }
  Content()->SetSizeDelta({0.0f, height + SuffixHeight()});
}

// Each call into the game's code may remove the item, which then has no instance any more.
void FlexibleList::ShowItem(FlexibleItem& item, size_t index) {
  item.state = ItemState::Show;
  if (item.component) {
    Place(item, index);
    if (std::exchange(item.dirty, false)) Provider()->SetItemData(item.component, Value(item.data));
    if (item.component) item.component->GetSceneObject()->SetActive(true);
    return;
  }

  const Value data = item.data;
  const auto instance = Allocate(data);
  if (item.state != ItemState::Show) return Release(data, instance);
  item.component = instance;
  Provider()->SetItemData(instance, data);
  if (!item.component) return;
  instance->GetTransform()->SetParent(Content(), Placement::KeepLocal);
  instance->GetTransform()->SetLocalPosition({0.0f, item.offset, 0.0f});
  Place(item, index);
  onItemShow(static_cast<int>(index), data);
}

void FlexibleList::HideItem(FlexibleItem& item, size_t index) {
  if (item.state != ItemState::Show) return;
  const Value data = item.data;
  item.state = ItemState::Hide;
  Release(data, std::exchange(item.component, nullptr));
  onItemHide(static_cast<int>(index), data);
}

void FlexibleList::Place(const FlexibleItem& item, size_t index) const {
  RectTransform& rect = *item.component->GetRectTransform();
  const float cell_width = cellCount > 0 ? GetListWidth() / static_cast<float>(cellCount) : 0.0f;
  if (cell_width <= 0.0f) return rect.SetLocalPosition({0.0f, item.offset, 0.0f});
  RectUtility::SetInsetAndSize(rect, Edge::Left, static_cast<float>(index % Columns()) * cell_width, cell_width);
  RectUtility::SetInsetAndSize(rect, Edge::Top, -item.offset, item.size);
}

Handle<Component> FlexibleList::Allocate(const Value& data) {
  const auto item_template = Provider()->GetItemTemplate(data);
  const auto instance = allocFunc ? allocFunc(data, item_template)
                        : pool    ? pool->GetObject(item_template)
                                  : Instantiate(item_template, Content());
  const auto rect = instance->GetRectTransform();
  if (!rect) {
    Release(data, instance);
    throw InvalidOperationError("the list item " + instance->Name() + " has no rectangle");
  }
  rect->SetSizeDelta({GetListWidth(), rect->SizeDelta().y});
  instance->GetSceneObject()->SetActive(true);
  return instance;
}

void FlexibleList::Release(const Value& data, Handle<Component> instance) {
  if (!instance) return;
  if (releaseFunc) return releaseFunc(data, instance);
  if (pool) return pool->ReleaseObject(instance);
  Destroy(instance->GetSceneObject());
}

}  // namespace RQFrame
