/*
 * Shows a long list with few objects by giving cells only to the entries near the visible area.
 * ShowList sizes the content and records where each entry belongs; UpdateCheck then moves cells
 * between entries through a pool as the view shifts. Both take their candidates from
 * EntriesToCheck, which joins the entries in range with those still holding a cell. Init has to
 * come before ShowList. Fill callbacks may change the list while a loop is running, so the loops
 * compare cells_version_ and stop when it has moved on.
 */
#include "widgets/lists/UICircularScrollView.h"

#include <algorithm>
#include <numeric>

#include "base/reflection/Register.h"
#include "base/text/NumberText.h"
#include "engine/content/Instantiate.h"

namespace RQFrame {
namespace {

// The vertical layout, in cells.
constexpr float kRowsLeftOut = 1.3f;
constexpr float kStartOffset = 0.35f;
constexpr float kReachAbove = 1.5f;
constexpr float kReachBelow = 0.5f;

/// Content that is not this much larger than the scroll view has no arrows.
constexpr float kLeastOverhang = 10.0f;
constexpr float kNearZero = 0.1f;
constexpr float kNearOne = 0.9f;

}  // namespace

RQ_ENUM(e_Direction, Horizontal, Vertical);

RQ_CLASS(UICircularScrollView, Component)
    .Field("m_PointingFirstArrow", &UICircularScrollView::m_PointingFirstArrow)
    .Field("m_PointingEndArrow", &UICircularScrollView::m_PointingEndArrow)
    .Field("m_Direction", &UICircularScrollView::m_Direction)
    .Field("m_Row", &UICircularScrollView::m_Row)
    .Field("m_Spacing", &UICircularScrollView::m_Spacing)
    .Field("m_CellSceneObject", &UICircularScrollView::m_CellSceneObject)
    .Field("m_IsClearList", &UICircularScrollView::m_IsClearList);

void UIUtils::SetActive(Handle<SceneObject> object, bool active) {
  if (object) object->SetActive(active);
}

void UICircularScrollView::Init(CellCallback fill, CellCallback on_click, ButtonCallback on_button_click) {
  // An empty on_button_click leaves the earlier one in place.
  if (on_button_click) m_FuncOnButtonClickCallBack = std::move(on_button_click);
  Init(std::move(fill), std::move(on_click));
}

void UICircularScrollView::Init(CellCallback fill, CellCallback on_click) {
  DisposeAll();
  AddUpdateCallBack(std::move(fill));
  m_FuncOnClickCallBack = std::move(on_click);
  // A repeated Init replaces the callbacks and goes no further, so the template is pooled and
  // measured, and the listeners attached, a single time.
  if (m_isInited) return;

  m_ScrollRect = GetComponent<ScrollView>();
  rectTrans = GetRectTransform();
  m_ContentRectTrans = m_ScrollRect->Content;
  m_Content = m_ContentRectTrans->GetSceneObject();
  if (!m_CellSceneObject) m_CellSceneObject = m_ContentRectTrans->GetChild(0)->GetSceneObject();
  // A template from a bundle is shared, and must not be pulled into the scene as a cell.
  const bool is_own = m_CellSceneObject->GetScene() || m_CellSceneObject->GetTransform()->IsChildOf(rectTrans);
  // A template in the scene becomes the first pooled cell. This hides it until an entry needs it,
  // so it does not show as an extra entry.
  if (is_own) SetPoolsObj(m_CellSceneObject);

  m_CellObjectWidth = m_CellSceneObject->GetRectTransform()->GetRect().width;
  m_CellObjectHeight = m_CellSceneObject->GetRectTransform()->GetRect().height;
  UpdateSize();
  m_ContentWidth = m_ContentRectTrans->GetRect().width;
  m_ContentHeight = m_ContentRectTrans->GetRect().height;
  m_ContentRectTrans->SetPivot({});

  // Drops every listener already on the scroll view, so other code has to subscribe after the
  // first Init.
  m_ScrollRect->ValueChanged.Clear();
  m_ScrollRect->ValueChanged += Bind(this, &UICircularScrollView::ScrollRectListener);
  if (m_PointingFirstArrow || m_PointingEndArrow) {
    m_ScrollRect->ValueChanged += Bind(this, &UICircularScrollView::OnDragListener);
    // The argument is not used; this call sets the arrows before the first scroll.
    OnDragListener({});
  }
  m_isInited = true;
}

void UICircularScrollView::DisposeAll() {
  m_FuncCallBackFunc.Clear();
  m_FuncOnClickCallBack = nullptr;
}

void UICircularScrollView::ShowList(int num, int startIndex) {
  if (!m_isInited) throw InvalidOperationError("ShowList before Init");
  if (num < 0 || m_Row < 1) throw OutOfRangeError("a list needs a count of at least 0 and an m_Row of at least 1");
  m_MinIndex = m_MaxIndex = -1;
  // Sizes and moves the content first, because the range checks below depend on where it stands.
  SizeContent(num, startIndex);

  // All entries stand before the first callback runs, so that it finds a whole list.
  const int old_count = static_cast<int>(cells_.size());
  // Without m_IsClearList, entries present in both lists keep their cell and position: going from
  // 10 entries to 7 keeps 0 to 6 and takes the cells of 7 to 9.
  const int kept = m_IsClearList ? 0 : std::min(num, old_count);
  // Cells go back to the pool before the resize, which would otherwise discard the entries holding
  // their handles.
  for (int index = kept; index < old_count; ++index) TakeCell(index);
  EditCellInfos().resize(num);
  for (int index = kept; index < num; ++index) cells_[index].pos = PositionOf(index);
  m_IsInited = true;
  m_MaxCount = num;

  // Read after EditCellInfos has raised it, so a difference later means that a callback has edited
  // the list. The remaining indices belong to the old list, and going on could overwrite the newer
  // call's results.
  const uint64_t version = cells_version_;
  for (const int index : EntriesToCheck()) {
    if (IsOutRange(PlaceOf(cells_[index]))) {
      TakeCell(index);
      continue;
    }
    if (m_MinIndex == -1) m_MinIndex = index;
    m_MaxIndex = index;
    // New entries are placed by anchored position, while kept entries that need a cell are placed
    // by local position, as in UpdateCheck.
    GiveCell(index, index >= kept);
    if (cells_version_ != version) return;
  }
  OnDragListener({});
}

void UICircularScrollView::UpdateList() {
  const uint64_t version = cells_version_;
  for (const int index : EntriesToCheck()) {
    // UpdateCell counts from 1, as the callbacks do.
    UpdateCell(index + 1);
    if (cells_version_ != version) return;
  }
}

void UICircularScrollView::UpdateCell(int number) {
  if (number < 1 || number > std::ssize(cells_)) return;
  const CellInfo& cell = cells_[number - 1];
  // An entry without a cell or out of range is left alone; it is filled when it next receives a
  // cell.
  if (cell.obj && !IsOutRange(PlaceOf(cell))) Func(m_FuncCallBackFunc, cell.obj, true);
}

void UICircularScrollView::UpdateSize() {
  m_PlaneWidth = GetRectTransform()->GetRect().width;
  m_PlaneHeight = GetRectTransform()->GetRect().height;
}

void UICircularScrollView::UpdateCheck() {
  const uint64_t version = cells_version_;
  // Goes through the entries in ascending order, so a cell taken from a lower entry can serve a
  // higher one in the same pass.
  for (const int index : EntriesToCheck()) {
    if (IsOutRange(PlaceOf(cells_[index]))) {
      TakeCell(index);
    } else if (!cells_[index].obj) {
      GiveCell(index, false);
    }
    if (cells_version_ != version) return;
  }
}

void UICircularScrollView::OnDragListener(Vector2) {
  const Rect view = rectTrans->GetRect();
  const float overhang = IsVertical() ? m_ContentHeight - view.height : m_ContentWidth - view.width;
  const float position = m_ScrollRect->NormalizedPosition()[IsVertical() ? 1 : 0];
  // At a normalized position of 0.5 both arrows show; at 0.95 only the end arrow does, and at 0.05
  // only the first.
  UIUtils::SetActive(m_PointingFirstArrow, overhang >= kLeastOverhang && position < kNearOne);
  UIUtils::SetActive(m_PointingEndArrow, overhang >= kLeastOverhang && position > kNearZero);
}

Handle<SceneObject> UICircularScrollView::GetPoolsObj() {
  Handle<SceneObject> cell;
  if (!poolsObj.empty()) {
    cell = poolsObj.back();
    poolsObj.pop_back();
  }
  // Covers both an empty pool and a pooled handle that has become null.
  if (!cell) cell = Instantiate(m_CellSceneObject, m_ContentRectTrans);
  cell->GetTransform()->SetParent(m_ContentRectTrans);
  cell->GetTransform()->SetLocalScale(Vector3::One());
  cell->SetActive(true);
  return cell;
}

void UICircularScrollView::SetPoolsObj(Handle<SceneObject> cell) {
  if (!cell) return;
  poolsObj.push_back(cell);
  cell->SetActive(false);
}

void UICircularScrollView::Func(const CellCallback& callback, Handle<SceneObject> cell, bool) {
  if (!callback) return;
  // The entry is read from the cell's name, so a cell named "4" is reported as 5. A name that is
  // not a number, or is too large to add 1 to, falls back to a search by object, and a cell found
  // neither way gets no callback.
  std::optional<int> index = TryParse<int>(cell->Name());
  if (!index || *index == std::numeric_limits<int>::max()) {
    const auto entry = std::ranges::find(cells_, cell, &CellInfo::obj);
    if (entry == cells_.end()) return;
    index = entry - cells_.begin();
  }
  callback(cell, *index + 1);
}

// Changes to the set of entries go through here: the new version stops loops that are under way,
// and clearing indexed_for_ makes EntriesToCheck rebuild its index.
std::vector<UICircularScrollView::CellInfo>& UICircularScrollView::EditCellInfos() {
  ++cells_version_;
  indexed_for_.reset();
  return cells_;
}

UICircularScrollView::Side UICircularScrollView::SideOf(float position) const {
  const Rect view = rectTrans->GetRect();
  const float seen_at = m_ContentRectTrans->AnchoredPosition()[IsVertical() ? 1 : 0] + position;
  // The range is wider than the view, so cells are ready before they scroll in. For a vertical
  // list with cells 100 high and a view of 600, it runs from -650 to 150.
  const float least = IsVertical() ? -kReachBelow * m_CellObjectHeight - view.height : -m_CellObjectWidth;
  const float most = IsVertical() ? kReachAbove * m_CellObjectHeight : view.width;
  return seen_at < least ? Side::Before : seen_at > most ? Side::Beyond : Side::Within;
}

Vector3 UICircularScrollView::PositionOf(int index) const {
  const auto along = static_cast<float>(index / m_Row);
  const auto across = static_cast<float>(index % m_Row);
  const Vector2 pitch{m_Spacing + m_CellObjectWidth, m_Spacing + m_CellObjectHeight};
  return IsVertical() ? Vector3{pitch.x * across, pitch.y * along} : Vector3{pitch.x * along, -pitch.y * across};
}

void UICircularScrollView::SizeContent(int num, int startIndex) {
  const Rect view = rectTrans->GetRect();
  const float lines = static_cast<float>(num) / static_cast<float>(m_Row);
  if (!IsVertical()) {
    // A partly filled column needs its full width, so 7 entries with m_Row 3 take 3 columns. The
    // horizontal layout does not use startIndex.
    m_ContentWidth = (m_Spacing + m_CellObjectWidth) * std::ceil(lines);
    m_ContentHeight = m_ContentRectTrans->SizeDelta().y;
    return m_ContentRectTrans->SetSizeDelta({std::max(m_ContentWidth, view.width), m_ContentHeight});
  }
  m_ContentWidth = m_ContentRectTrans->SizeDelta().x;
  // This may be less than the view, or even negative for a short list. The unclamped value is
  // kept, so OnDragListener finds no overhang and hides the arrows.
  m_ContentHeight = (m_Spacing + m_CellObjectHeight) * (lines - kRowsLeftOut);
  m_ContentRectTrans->SetSizeDelta({m_ContentWidth, std::max(m_ContentHeight, view.height)});

  const auto row = static_cast<float>(startIndex / m_Row);
  Vector3 position = m_ContentRectTrans->LocalPosition();
  // Cancels the row's own position except for 0.35 of a cell. With cells 100 high and a spacing of
  // 10, row 0 gives 35 and row 2 gives -185, which added to that row's 220 is again 35.
  position.y = -(m_Spacing * row + m_CellObjectHeight * (row - kStartOffset));
  m_ContentRectTrans->SetLocalPosition(position);
}

void UICircularScrollView::Reindex() {
  indexed_for_ = m_Direction;
  // Entries keep their places from one list to the next, so another spacing or `m_Row` can leave them out of order.
  places_ascend_ = std::ranges::is_sorted(cells_, {}, [this](const CellInfo& cell) { return PlaceOf(cell); });
  entries_with_cell_.clear();
  for (int index = 0; index < std::ssize(cells_); ++index) {
    if (cells_[index].obj) entries_with_cell_.insert(index);
  }
}

std::vector<int> UICircularScrollView::EntriesToCheck() {
  // Rebuilds after an edit of the entries, and also after a change of m_Direction, which alters
  // how they are ordered.
  if (indexed_for_ != m_Direction) Reindex();
  const auto side = [this](const CellInfo& cell) { return SideOf(PlaceOf(cell)); };
  // The binary search is valid only while places ascend; otherwise every entry is a candidate and
  // the callers' range checks sort them out.
  const auto near = places_ascend_ ? std::ranges::equal_range(cells_, Side::Within, {}, side) : cells_;
  std::vector<int> window(near.size());
  std::iota(window.begin(), window.end(), static_cast<int>(near.begin() - cells_.begin()));

  std::vector<int> entries;
  // Entries that have left the range must still be visited to give up their cells. A window of 4
  // to 8 with cells at 2 to 6 yields 2 to 8, in order and without duplicates.
  std::ranges::set_union(window, entries_with_cell_, std::back_inserter(entries));
  return entries;
}

// A cell that the entry has already is named, shown and filled again, but stays where it is.
void UICircularScrollView::GiveCell(int index, bool by_anchors) {
  const Vector3 position = cells_[index].pos;
  Handle<SceneObject> cell = cells_[index].obj;
  if (!cell) {
    cell = GetPoolsObj();
    by_anchors ? cell->GetRectTransform()->SetAnchoredPosition(position.XY())
               : cell->GetTransform()->SetLocalPosition(position);
    // Looks the entry up again with a bounds check, so if the list became shorter while the cell
    // was being made, this throws instead of writing past the end.
    cells_.at(index).obj = cell;
    entries_with_cell_.insert(index);
  }
  // The name has to be set before Func, which reads the entry's index from it; a pooled cell still
  // carries its last one.
  cell->SetName(std::to_string(index));
  cell->SetActive(true);
  Func(m_FuncCallBackFunc, cell);
}

void UICircularScrollView::TakeCell(int index) {
  entries_with_cell_.erase(index);
  // The entry lets go of the cell before it is pooled, so the same object cannot belong to an
  // entry and the pool at once.
  if (const auto cell = std::exchange(cells_.at(index).obj, nullptr)) SetPoolsObj(cell);
}

}  // namespace RQFrame
