/*
 * Keeps the items of a scrolling list in a vector for their order and in a map for lookup by data,
 * and the two must change together. Edits mark items or the content dirty, and
 * `UpdateVisiableItems`, called in each frame, acts on the marks. `is_busy_` is raised while items
 * are being hidden, because callbacks may then change the list. Scroll distances are converted to
 * the view's normalised position, 0 at the bottom and 1 at the top, by means of `scrollSize`.
 */
#include "ui/list/FlexibleList.h"

#include <list>

#include "assets/pools/SceneObjectPoolManager.h"
#include "base/ScopeExit.h"
#include "base/reflection/Register.h"

namespace RQFrame {
namespace {

/// How far the view may lie beyond an end before that counts as a pull.
constexpr float kOverDragSlack = 1.0f;

}  // namespace

RQ_CLASS(FlexibleList, Component)
    .Field("extents", &FlexibleList::extents)
    .Field("cellCount", &FlexibleList::cellCount)
    .Field("pool", &FlexibleList::pool);

Handle<SceneObjectPoolManager> FlexibleList::poolManager() {
  if (!pool_manager_)
    pool_manager_ = SceneObject::Create("pool", GetTransform())->AddComponent<SceneObjectPoolManager>();
  return pool_manager_;
}

void FlexibleList::SetProviderFunc(ContentProviderWrapper::TemplateFunction getTemplate,
                                   ContentProviderWrapper::SizeFunction size, ContentProviderWrapper::BindFunction bind,
                                   ContentProviderWrapper::SizeFunction estimate) {
  SetProvider(
      New<ContentProviderWrapper>(std::move(getTemplate), std::move(size), std::move(bind), std::move(estimate)));
}

void FlexibleList::AddItem(const Value& data) {
  // Both this check and the provider's come before any change, so a throw leaves the list as it
  // was.
  RequireNewKey(data);
  const auto provider = Provider();
  const auto item = std::make_shared<FlexibleItem>();
  item->data = data;
  item->size = provider->MeauseItemBlurSize(data);
  // An estimate above 0 stands in for the size, and the real measuring is put off. With 0 or less
  // the item is measured now.
  item->blur = item->size > 0.0f;
  if (!item->blur) item->size = provider->MeauseItemSize(data);

  items_.push_back(item);
  items_by_data_.emplace(data, item);
  MakeContentDirty();
}

bool FlexibleList::RemoveItem(const Value& data) {
  // This copy of the pointer keeps the item alive during the callbacks. The map is later cleared
  // by the item's current data, which a callback may have changed.
  const Item item = GetFlexibleItem(data);
  if (!item) return false;
  // Restores the former value instead of false, so that a removal made inside a callback does not
  // end the outer one's busy state. It also runs when a callback throws.
  const ScopeExit done([this, was_busy = std::exchange(is_busy_, true)] { is_busy_ = was_busy; });
  HideItem(*item, static_cast<size_t>(std::ranges::find(items_, item) - items_.begin()));

  // A callback may have moved the item, or removed it already.
  if (std::erase(items_, item) > 0) items_by_data_.erase(item->data);
  MakeContentDirty();
  return true;
}

void FlexibleList::ClearAll() {
  const ScopeExit done([this, was_busy = std::exchange(is_busy_, true)] { is_busy_ = was_busy; });
  // Iterates over a copy, because a callback may change `items_` during the loop.
  const std::vector<Item> items = items_;
  for (size_t index = 0; index < items.size(); ++index) HideItem(*items[index], index);
  items_.clear();
  items_by_data_.clear();
  MakeContentDirty();
}

bool FlexibleList::UpdateItem(const Value& obj, const Value& newObj) {
  const Item item = GetFlexibleItem(obj);
  if (!item) return false;
  // Equal data only asks for a new binding. It must skip the key check, which would find the item
  // itself and throw.
  if (!newObj.IsNull() && newObj != obj) {
    RequireNewKey(newObj);
    // The exchange stores the new data and yields the old key for erasing. The item keeps its
    // place in `items_`.
    items_by_data_.erase(std::exchange(item->data, newObj));
    items_by_data_.emplace(item->data, item);
  }
  item->dirty = true;
  MakeContentDirty();
  return true;
}

void FlexibleList::UpdateAllItemData() {
  for (const Item& item : items_) item->dirty = true;
  MakeContentDirty();
}

void FlexibleList::SortItems(const Delegate<int(const Value& x, const Value& y)>& order) {
  // A linked list is merged without leaving its bounds, however the order contradicts itself.
  std::list<Item> sorted(items_.begin(), items_.end());
  // The sort is stable: items that compare as equal keep their order.
  sorted.sort([&](const Item& x, const Item& y) { return order(x->data, y->data) < 0; });
  items_.assign(sorted.begin(), sorted.end());
  MakeContentDirty();
}

std::shared_ptr<FlexibleList::FlexibleItem> FlexibleList::GetFlexibleItem(const Value& data) const {
  const auto found = items_by_data_.find(data);
  return found == items_by_data_.end() ? nullptr : found->second;
}

void FlexibleList::SetSuffix(Handle<RectTransform> suffix) {
  suffix_ = suffix;
  MakeContentDirty();
  // Lays out first, so that the position read below belongs to the content with its new suffix
  // height.
  UpdateVisiableItems();

  const auto view = scrollView();
  // Only a removed suffix with the view below the bottom end needs the correction: the view is set
  // to the end and its momentum stopped.
  if (suffix || view->VerticalNormalizedPosition() >= 0.0f) return;
  view->SetVerticalNormalizedPosition(0.0f);
  view->StopMovement();
}

float FlexibleList::scrollSize() const {
  // A content of 1000 in a viewport of 300 gives 700; one that fits gives 0.
  return std::max(Content()->GetRect().height - scrollView()->Viewport()->GetRect().height, 0.0f);
}

void FlexibleList::SetScrollPosition(float position) {
  // Does nothing when everything fits, which also avoids dividing by 0. Position 350 of 700
  // becomes 0.5.
  if (const float size = scrollSize(); size > 0.0f) scrollView()->SetVerticalNormalizedPosition(position / size);
}

void FlexibleList::ScrollTo(const Value& data) {
  const Item item = GetFlexibleItem(data);
  if (!item) return;
  const float height = Content()->GetRect().height;
  // Offsets run from 0 downwards, so in a height of 1000 an offset of -250 gives 0.75, and the
  // first item gives 1, the top.
  if (height != 0.0f) scrollView()->SetVerticalNormalizedPosition(item->offset / height + 1.0f);
}

void FlexibleList::ScrollToBottom() {
  UpdateContentSize();
  scrollView()->SetVerticalNormalizedPosition(0.0f);
}

void FlexibleList::OnEndDrag(const PointerEventData&) {
  if (on_end_drag_) on_end_drag_();
}

void FlexibleList::OnFrame() {
  UpdateVisiableItems();
  if (!onOverDrag) return;
  const float position = scrollPosition();
  // With a scroll size of 700 this fires below -1 and above 701. When everything fits, both values
  // are 0 and nothing is raised.
  if (position < -kOverDragSlack || position > scrollSize() + kOverDragSlack) onOverDrag(position);
}

void FlexibleList::OnDestroyed() {
  // Callbacks and the provider may hold objects that refer back to the list, so they are let go
  // here instead of with the component's memory.
  provider_ = nullptr;
  onItemShow.Clear();
  onItemHide.Clear();
  onOverDrag.Clear();
  on_end_drag_ = nullptr;
  allocFunc = nullptr;
  releaseFunc = nullptr;
}

std::shared_ptr<FlexibleList::IContentProvider> FlexibleList::Provider() const {
  if (!provider_) throw NullReferenceError("the list has no provider");
  return provider_;
}

void FlexibleList::RequireNewKey(const Value& data) const {
  if (data.IsNull()) throw ArgumentNullError("data");
  if (items_by_data_.contains(data)) throw ArgumentError(data.ToString() + " is in the list already");
}

}  // namespace RQFrame
