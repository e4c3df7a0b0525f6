#pragma once

#include <unordered_map>
#include <vector>

#include "base/values/ValueHash.h"
#include "engine/ui/controls/ScrollView.h"
#include "ui/list/ListContent.h"

namespace RQFrame {

class SceneObjectPoolManager;

/// A long list or grid on the vertical scroll view of its object, with instances only for the items in view. Items may
/// differ in height, and need not be measured before they are seen. The viewport, the content and the items' templates
/// must have their pivots on their top edges.
///
/// A change is laid out in the next frame, at a cost that grows with the list; scrolling costs only as much as is in
/// view. The callbacks may change the list. Main thread only.
class FlexibleList : public Component, public IEndDragHandler {
 public:
  using IContentProvider = IListContentProvider;
  using ContentProviderWrapper = ListContentProviderWrapper;
  using ItemEvent = Multicast<void(int index, const Value& data)>;

  /// Never shown; shown, and still holding its instance; released.
  enum class ItemState { Init, Show, Hide };

  /// Whoever changes one calls `MakeContentDirty`.
  struct FlexibleItem {
    /// The top edge in the content: 0 for the first item, and negative below it.
    float offset = 0.0f;
    float size = 0.0f;
    /// The size is still an estimate.
    bool blur = false;
    /// The data must be bound again.
    bool dirty = false;
    ItemState state = ItemState::Init;
    Handle<Component> component;
    Value data;
  };

  /// Within this distance above and below the view, an item keeps its instance, deactivated.
  float extents = 0.0f;
  /// Above 0, the columns of a grid, in which each row is as tall as its last cell.
  int32_t cellCount = 0;

  /// An item has got an instance, and has given it up.
  ItemEvent onItemShow;
  ItemEvent onItemHide;
  /// Raised with `scrollPosition` in each frame in which the view is pulled more than a unit beyond an end.
  Multicast<void(float position)> onOverDrag;

  // Instances come from and go to these functions; else the pool; else they are copied and destroyed.

  Delegate<Handle<Component>(const Value& data, Handle<Component> itemTemplate)> allocFunc;
  Delegate<void(const Value& data, Handle<Component> instance)> releaseFunc;
  Handle<SceneObjectPoolManager> pool;
  /// A pool on a new child, made on first use, for the caller to make the list's `pool`.
  Handle<SceneObjectPoolManager> poolManager();

  // Content. The provider comes before the items.

  void SetProvider(std::shared_ptr<IContentProvider> provider) { provider_ = std::move(provider); }
  void SetProviderFunc(ContentProviderWrapper::TemplateFunction getTemplate, ContentProviderWrapper::SizeFunction size,
                       ContentProviderWrapper::BindFunction bind, ContentProviderWrapper::SizeFunction estimate);

  /// The data is also the item's key: null, or a value that is in the list already, is an `ArgumentError`.
  void AddItem(const Value& data);
  void AddArrayList(const ValueList& list) { AddList(list); }
  template <class T>
  void AddList(const std::vector<T>& list) {
    for (const T& element : list) AddItem(element);
  }

  /// Whether it was there.
  bool RemoveItem(const Value& data);
  void ClearAll();
  /// Has the item bound again, to `newObj` if that is given. False when `obj` is not in the list; an `ArgumentError`
  /// when `newObj` belongs to another item.
  bool UpdateItem(const Value& obj, const Value& newObj = {});
  void UpdateAllItemData();
  /// `order` gives a number below, at or above 0.
  void SortItems(const Delegate<int(const Value& x, const Value& y)>& order);

  /// Null when the data is not in the list.
  std::shared_ptr<FlexibleItem> GetFlexibleItem(const Value& data) const;
  int GetItemsCount() const { return static_cast<int>(items_.size()); }

  /// Puts a node after the last item, at once. A former suffix stays where it is.
  void SetSuffix(Handle<RectTransform> suffix);

  // Layout.

  void MakeContentDirty() { is_content_dirty_ = true; }
  /// Lays out now what would wait for the next frame. Inside the list's own callbacks it does nothing.
  void UpdateVisiableItems();

  // Scrolling. A position is the view's distance from the bottom end.

  Handle<ScrollView> scrollView() const { return GetComponent<ScrollView>(); }
  float GetListWidth() const { return scrollView()->Viewport()->GetRect().width; }
  /// How much taller the content is than the viewport.
  float scrollSize() const;
  float scrollPosition() const { return scrollView()->VerticalNormalizedPosition() * scrollSize(); }
  void SetScrollPosition(float position);
  /// Scrolls as far through the range as the item lies through the content. Unknown data is ignored.
  void ScrollTo(const Value& data);
  void ScrollToBottom();

  // Events. The first two give the callback back, for removing it later.

  ItemEvent::Callback AddOnItemShow(ItemEvent::Callback callback) { return onItemShow += callback, callback; }
  ItemEvent::Callback AddOnItemHide(ItemEvent::Callback callback) { return onItemHide += callback, callback; }
  void RemoveOnItemShow(const ItemEvent::Callback& callback) { onItemShow -= callback; }
  void RemoveOnItemHide(const ItemEvent::Callback& callback) { onItemHide -= callback; }
  void SetOnEndDrag(Action callback) { on_end_drag_ = std::move(callback); }

  void OnEndDrag(const PointerEventData& event) override;

 protected:
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  using Item = std::shared_ptr<FlexibleItem>;

  /// What a layout depends on besides the items. Top and bottom are the viewport's edges in the content.
  struct View {
    float Top = 0.0f;
    float Bottom = 0.0f;
    float ContentHeight = 0.0f;

    bool operator==(const View&) const = default;
  };
  /// Of item indices.
  struct Range {
    size_t Begin = 0;
    size_t End = 0;
  };
  struct Pass;

  // Layout, in FlexibleListLayout.cpp.

  View CurrentView() const;
  size_t Columns() const { return static_cast<size_t>(std::max(cellCount, 1)); }
  /// Gives whether it replaced an estimate.
  bool DoLayout(const View& view, bool visit_all);
  Range RangeNear(const View& view) const;
  /// Gives the index at which it stopped.
  size_t Walk(Range range, Pass& pass);
  void Visit(FlexibleItem& item, size_t index, Pass& pass);
  void FitContent();
  void UpdateContentSize();
  float SuffixHeight() const { return suffix_ ? suffix_->GetRect().height : 0.0f; }

  // Instances.

  void ShowItem(FlexibleItem& item, size_t index);
  void HideItem(FlexibleItem& item, size_t index);
  void Place(const FlexibleItem& item, size_t index) const;
  Handle<Component> Allocate(const Value& data);
  void Release(const Value& data, Handle<Component> instance);

  std::shared_ptr<IContentProvider> Provider() const;
  void RequireNewKey(const Value& data) const;
  Handle<RectTransform> Content() const { return scrollView()->Content; }

  std::shared_ptr<IContentProvider> provider_;
  std::vector<Item> items_;
  std::unordered_map<Value, Item, ValueHash> items_by_data_;
  Handle<RectTransform> suffix_;
  Handle<SceneObjectPoolManager> pool_manager_;
  Action on_end_drag_;

  // As of the last layout.
  View view_;
  size_t columns_ = 0;
  Range shown_;           // holds every item that is in the state `Show`
  float tallest_ = 0.0f;  // infinite when some size is negative, since the offsets are then out of order

  bool is_content_dirty_ = true;
  bool is_busy_ = false;  // showing or hiding items, and so perhaps inside a callback
};

}  // namespace RQFrame
