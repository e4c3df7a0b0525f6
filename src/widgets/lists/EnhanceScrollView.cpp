/*
 * Lays items out along three curves and moves them by changing one scroll value. Drags shift that
 * value directly, while clicks, buttons and the end of a drag choose an item and tween the value
 * until it sits at the centre. Both ways end in UpdateEnhanceScrollView, which places the items,
 * and OnTweenOver, which updates the highlight. The layout in initLaterInStart must have run
 * first, because it sets the offsets, step and width that the motion relies on.
 */
#include "widgets/lists/EnhanceScrollView.h"

#include <algorithm>

#include "base/reflection/Register.h"
#include "base/text/Format.h"
#include "engine/EngineLog.h"
#include "engine/loop/Time.h"
#include "engine/scene/Layers.h"
#include "widgets/lists/DragEnhanceView.h"
#include "widgets/lists/EnhanceScrollViewDragController.h"

namespace RQFrame {
namespace {

/// Where the centre item is on the curves.
constexpr float kCenter = 0.5f;

bool IsGone(const Handle<EnhanceItem>& item) { return !item; }

}  // namespace

RQ_ENUM(InputSystemType, WorldRaycastInput, UIEventInput);

// The names totalHorizontalWidth and dFactor stand for private members, which initLaterInStart
// recomputes for any list that is not empty.
RQ_CLASS_PRIVATE(EnhanceScrollView, Component)
    .Field("inputType", &EnhanceScrollView::inputType)
    .Field("sourceCamera", &EnhanceScrollView::sourceCamera)
    .Field("factor", &EnhanceScrollView::factor)
    .Field("scaleCurve", &EnhanceScrollView::scaleCurve)
    .Field("positionCurve", &EnhanceScrollView::positionCurve)
    .Field("depthCurve", &EnhanceScrollView::depthCurve)
    .Field("depthFactor", &EnhanceScrollView::depthFactor)
    .Field("cellWidth", &EnhanceScrollView::cellWidth)
    .Field("totalHorizontalWidth", &EnhanceScrollView::total_width_)
    .Field("dFactor", &EnhanceScrollView::item_step_)
    .Field("yFixedPositionValue", &EnhanceScrollView::yFixedPositionValue)
    .Field("moveOffset", &EnhanceScrollView::moveOffset)
    .Field("lerpDuration", &EnhanceScrollView::lerpDuration)
    .Field("listEnhanceItems", &EnhanceScrollView::listEnhanceItems)
    .Field("startCenterIndex", &EnhanceScrollView::startCenterIndex)
    .Property("curHorizontalValue", &EnhanceScrollView::curHorizontalValue)
    .Method("OnBtnRightClick", &EnhanceScrollView::OnBtnRightClick)
    .Method("OnBtnLeftClick", &EnhanceScrollView::OnBtnLeftClick);

void EnhanceScrollView::initEnhanceScrollView(std::vector<Handle<EnhanceItem>> items, int startIndex) {
  listEnhanceItems = std::move(items);
  startCenterIndex = startIndex;
}

void EnhanceScrollView::initEnhanceScrollViewByScript(const std::vector<Handle<SceneObject>>& objects, int startIndex) {
  std::vector<Handle<EnhanceItem>> items;
  for (const auto& object : objects) {
    // Null objects and those without an EnhanceItem are skipped, so startIndex counts the items
    // that remain, not the objects passed in.
    if (const auto item = object ? object->GetComponent<EnhanceItem>() : nullptr) items.push_back(item);
  }
  initEnhanceScrollView(std::move(items), startIndex);
  initLaterInStart();
}

void EnhanceScrollView::EnableDrag(bool enabled) {
  if (!enabled) {
    if (drag_controller_) drag_controller_->SetEnabled(false);
    return;
  }
  if (inputType != InputSystemType::WorldRaycastInput) return;
  if (!sourceCamera) return EngineLog::Error("## Source Camera for drag scroll view is null ##");
  // A controller already on the object is reused, so enabling repeatedly does not add a second one
  // that would send each drag twice.
  drag_controller_ = GetComponent<EnhanceScrollViewDragController>();
  if (!drag_controller_) drag_controller_ = GetSceneObject()->AddComponent<EnhanceScrollViewDragController>();
  drag_controller_->SetEnabled(true);
  drag_controller_->SetTargetCameraAndMask(sourceCamera, Layers::MaskOf(Layers::kUI));
}

int EnhanceScrollView::getCurCenterItemIndexInFirstInputList() const {
  return static_cast<int>(std::ranges::find(listEnhanceItems, center_) - listEnhanceItems.begin());
}

void EnhanceScrollView::SetHorizontalTargetItemIndex(Handle<EnhanceItem> selectItem) {
  EngineLog::Info("EnhanceScrollView::SetHorizontalTargetItemIndex(EnhanceItem selectItem) called!");
  if (!can_change_item_ || !selectItem || !center_ || selectItem == center_) return;
  // The items' x values have moveOffset subtracted, so the centre they are compared with needs it
  // too.
  const float center_x = positionCurve.Evaluate(kCenter) * total_width_ - static_cast<float>(moveOffset);
  // Ranks come from the items' present x, not from list order, so an item that has gone round
  // counts from where it now stands. With a step of 0.2, an item two ranks to the right lowers the
  // value by 0.4.
  const float distance = item_step_ * static_cast<float>(GetMoveCurveFactorCount(center_, selectItem));
  TweenToCenter(selectItem, value_ + (selectItem->GetTransform()->LocalPosition().x > center_x ? -distance : distance));
}

void EnhanceScrollView::SetHorizontalTargetItemIndex(Handle<SceneObject> clickItem) {
  EngineLog::Info("EnhanceScrollView::SetHorizontalTargetItemIndex(SceneObject clickItem) called");
  if (const auto item = clickItem ? clickItem->GetComponent<EnhanceItem>() : nullptr)
    SetHorizontalTargetItemIndex(item);
}

void EnhanceScrollView::OnDragEnhanceViewMove(Vector2 delta) {
  EngineLog::Info("EnhanceScrollView::OnDragEnhanceViewMove() called");
  if (delta.x == 0.0f || listEnhanceItems.empty()) return;
  // During a tween value_ already holds the target, so a drag that interrupts one continues from
  // there. Steps stay blocked until the snap after the drag has finished.
  value_ += factor * delta.x;
  LerpTweenToTarget(0.0f, value_);
}

void EnhanceScrollView::OnDragEnhanceViewEnd() {
  EngineLog::Info("EnhanceScrollView::OnDragEnhanceViewEnd() called");
  // Splits the value into whole turns and a remainder, which is compared with the remainder that
  // would centre each item. With five items and a value of 1.26, the item at offset 0.2 needs 0.3
  // and wins by 0.04, so the tween goes to 1 + 0.3 = 1.3. For negative values the centre is taken
  // as -0.5, which is the same place on repeating curves.
  const float turns = std::trunc(value_);
  const float center = value_ < 0.0f ? -kCenter : kCenter;
  const auto distance = [&](const Handle<EnhanceItem>& item) {
    // Infinity keeps a null entry from beating a live item; the check below covers a list that
    // holds nothing else.
    return item ? std::abs(std::abs(value_ - turns) - std::abs(center - item->CenterOffSet)) : kInfinity;
  };
  const auto nearest = std::ranges::min_element(listEnhanceItems, {}, distance);
  if (nearest != listEnhanceItems.end() && *nearest)
    TweenToCenter(*nearest, turns + (center - (*nearest)->CenterOffSet));
}

// With a tween, value_ takes the target at once and only the drawn position lags behind. Without
// one, origin is ignored and value_ is left alone, so callers set it beforehand.
void EnhanceScrollView::LerpTweenToTarget(float origin, float target, bool needTween) {
  if (needTween) {
    tween_origin_ = origin;
    value_ = target;
    tween_time_ = 0.0f;
  } else {
    SortEnhanceItem();
    tween_origin_ = target;
    UpdateEnhanceScrollView(target);
    OnTweenOver();
  }
  is_tweening_ = needTween;
}

void EnhanceScrollView::TweenViewToTarget() {
  tween_time_ = std::min(tween_time_ + Time::Delta(), lerpDuration);
  const bool is_over = tween_time_ >= lerpDuration;
  // Using exactly 1 at the end lands on the target without rounding error, and avoids dividing by
  // zero when lerpDuration is 0.
  UpdateEnhanceScrollView(Lerp(tween_origin_, value_, is_over ? 1.0f : tween_time_ / lerpDuration));
  if (!is_over) return;
  // Both flags are settled before the callback runs, so the callback can start another step
  // without being ignored or having its tween switched off.
  is_tweening_ = false;
  can_change_item_ = true;
  OnTweenOver();
  if (!updateCallBack) return;
  EngineLog::Info("call updateCallBack() 2");
  updateCallBack();
}

void EnhanceScrollView::OnTweenOver() {
  EngineLog::Info("EnhanceScrollView::OnTweenOver() called!");
  // Clearing comes before setting because a snap can return to the item that was already central.
  // Both handles then name the same item, and the other order would leave it grey.
  if (previous_center_) previous_center_->SetSelectState(false);
  if (!center_) return;
  center_->SetSelectState(true);
  // Selecting the centre item has just updated the shared image, so it is read straight
  // afterwards.
  image_ = EnhanceItem::GetCurrentImage();
}

void EnhanceScrollView::UpdateEnhanceScrollView(float value) {
  const auto count = static_cast<float>(listEnhanceItems.size());
  // Iterates over a copy, so item code that changes listEnhanceItems cannot invalidate the loop.
  for (const auto& item : std::vector(listEnhanceItems)) {
    if (!item) continue;
    // An item's place is the scroll value plus its own offset: at a value of 0.3, the item with
    // offset 0.2 is at 0.5, the centre.
    const float place = value + item->CenterOffSet;
    const float x = GetXPosValue(value, item->CenterOffSet) - static_cast<float>(moveOffset);
    item->UpdateScrollViewItems(x, depthCurve.Evaluate(place), depthFactor, count, yFixedPositionValue,
                                scaleCurve.Evaluate(place));
  }
}

float EnhanceScrollView::GetXPosValue(float sliderValue, float added) const {
  const float x = positionCurve.Evaluate(sliderValue + added) * total_width_;
  EngineLog::Info(Concat("EnhanceScrollView::GetXPosValue(), sliderValue = ", sliderValue, ", added = ", added,
                         ", totalHorizontalWidth = ", total_width_, ", evaluateValue = ", x));
  return x;
}

int EnhanceScrollView::SortPosition(Handle<EnhanceItem> left, Handle<EnhanceItem> right) {
  const float left_x = left->GetTransform()->LocalPosition().x;
  const float right_x = right->GetTransform()->LocalPosition().x;
  return (left_x > right_x) - (left_x < right_x);
}

void EnhanceScrollView::SortEnhanceItem() {
  // Null handles have to go before the sort, since SortPosition dereferences both of its
  // arguments.
  std::erase_if(sorted_items_, IsGone);
  // The stable sort leaves items with equal x in their earlier order, so their ranks do not swap
  // from one sorting to the next.
  std::ranges::stable_sort(sorted_items_,
                           [](const auto& left, const auto& right) { return SortPosition(left, right) < 0; });
  for (int rank = 0; rank < std::ssize(sorted_items_); ++rank) sorted_items_[rank]->RealIndex = rank;
}

int EnhanceScrollView::GetMoveCurveFactorCount(Handle<EnhanceItem> previous, Handle<EnhanceItem> next) {
  // Sorts first because the items may have moved since the ranks were last written.
  SortEnhanceItem();
  return std::abs(next->RealIndex - previous->RealIndex);
}

void EnhanceScrollView::OnFrame() {
  if (is_tweening_) TweenViewToTarget();
}

// Resets the motion and lays out the list afresh. An empty list stops after the reset, with no
// centre, which makes later steps do nothing.
void EnhanceScrollView::initLaterInStart() {
  can_change_item_ = true;
  is_tweening_ = false;
  center_ = nullptr;
  sorted_items_ = listEnhanceItems;
  const int count = static_cast<int>(listEnhanceItems.size());
  if (count == 0) return;

  // Rounds the step to four decimals: 5 items give 0.2, and 3 give 0.3333.
  item_step_ = RoundHalfToEven(10000.0f / static_cast<float>(count)) * 0.0001f;
  // The index whose offset is 0 in an odd list: 2 of 5. An even list takes the lower of its two
  // middles, 1 of 4, as the start when startCenterIndex is out of range.
  const int middle = count / 2 + count % 2 - 1;
  for (int index = count - 1; index >= 0; --index) {
    // Entries cannot be null here, because initEnhanceScrollViewByScript has filtered them.
    EnhanceItem& item = *listEnhanceItems[index];
    item.CurveOffSetIndex = index;
    // For 5 items the offsets run from -0.4 at index 0 to 0.4 at index 4.
    item.CenterOffSet = item_step_ * static_cast<float>(middle - (count - 1 - index));
    item.SetSelectState(false);
    ListenToDragsOf(item);
  }

  if (startCenterIndex < 0 || startCenterIndex >= count) {
    EngineLog::Error("## startCenterIndex < 0 || startCenterIndex >= listEnhanceItems.Count  out of index ##");
    startCenterIndex = middle;
  }
  EngineLog::Info(Concat("EnhanceScrollView.startCenterIndex = ", startCenterIndex));
  // The width has to be known before LerpTweenToTarget places the items, as every x is a share of
  // it.
  total_width_ = cellWidth * static_cast<float>(count);
  center_ = listEnhanceItems[startCenterIndex];
  // Solves value + offset = 0.5 for the starting item; an offset of 0.2 gives 0.3.
  value_ = kCenter - center_->CenterOffSet;
  LerpTweenToTarget(0.0f, value_);
  EnableDrag(true);
}

// An item that lacks the component matching inputType is still shown, but gets no view to send
// drags to.
void EnhanceScrollView::ListenToDragsOf(const EnhanceItem& item) {
  if (inputType == InputSystemType::WorldRaycastInput) {
    if (const auto source = item.GetComponent<DragEnhanceView>()) source->SetScrollView(this);
  } else if (const auto source = item.GetComponent<UDragEnhanceView>()) {
    source->SetScrollView(this);
  }
}

void EnhanceScrollView::ChooseNeighbour(int step) {
  const int count = static_cast<int>(listEnhanceItems.size());
  if (!can_change_item_ || !center_ || count == 0) return;
  // Adding count keeps the remainder from going negative: from index 0 of 5, a step of -1 gives 4.
  SetHorizontalTargetItemIndex(listEnhanceItems.at((center_->CurveOffSetIndex + step + count) % count));
}

void EnhanceScrollView::TweenToCenter(Handle<EnhanceItem> item, float target) {
  // The centre changes as the tween starts, so getCurCenterItem already returns the new item while
  // the highlight is still on the old one.
  previous_center_ = std::exchange(center_, item);
  can_change_item_ = false;
  // value_ is passed by value as the origin before LerpTweenToTarget overwrites it with the
  // target.
  LerpTweenToTarget(value_, target, true);
}

}  // namespace RQFrame
