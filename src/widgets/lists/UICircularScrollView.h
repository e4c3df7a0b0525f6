#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/controls/ScrollView.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

enum class e_Direction { Horizontal, Vertical };

struct UIUtils {
  /// Nothing happens to a missing object.
  static void SetActive(Handle<SceneObject> object, bool active);
};

/// Makes the scroll view on its object a list that has cells only for the entries near the viewport, and reuses them.
/// Call `Init`, then `ShowList`. Main thread only.
///
/// The template's geometry must suit the layout. The content's pivot becomes its bottom left corner, where the cell is
/// anchored, and the content is anchored at the viewport's top left. Columns run to the right, with their cells hanging
/// down; rows run *upwards*, in a content that is 1.3 rows lower than they are, so the viewport is that much lower than
/// the scroll view.
class UICircularScrollView : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  /// Gets a cell and the number of its entry, counted from 1. It may call `ShowList`.
  using CellCallback = Delegate<void(Handle<SceneObject> cell, int number)>;
  using ButtonCallback = Delegate<void(int number, bool state, Handle<SceneObject> cell)>;

  /// One entry.
  struct CellInfo {
    /// In the content.
    Vector3 pos;
    /// Null while the entry is out of range. It is named by the entry's index, counted from 0.
    Handle<SceneObject> obj;
  };

  /// Optional. The first is hidden near the normalised position 1, the other near 0, and both when all fits.
  Handle<SceneObject> m_PointingFirstArrow;
  Handle<SceneObject> m_PointingEndArrow;
  e_Direction m_Direction = e_Direction::Horizontal;
  /// How many cells stand side by side, across the direction. At least 1.
  int m_Row = 1;
  float m_Spacing = 0.0f;
  /// What cells are copied from, and the first cell itself; the content's first child when this is null.
  Handle<SceneObject> m_CellSceneObject;
  /// Has `ShowList` take over nothing from the list before.
  bool m_IsClearList = false;

  /// Measures the scroll view and replaces all listeners of its `ValueChanged`. A second call only replaces the
  /// callbacks. The click callbacks are kept for subclasses.
  virtual void Init(CellCallback fill) { Init(std::move(fill), nullptr); }
  virtual void Init(CellCallback fill, CellCallback on_click, ButtonCallback on_button_click);
  virtual void Init(CellCallback fill, CellCallback on_click);
  /// `fill` is called as well as the callbacks so far.
  void AddUpdateCallBack(CellCallback fill) { m_FuncCallBackFunc += std::move(fill); }
  /// Forgets the cell callbacks and the click callback.
  void DisposeAll();

  /// Lays out `num` entries and fills those in range. A vertical list moves to the row of `startIndex`.
  virtual void ShowList(int num, int startIndex);
  virtual void ShowList(const std::string& /*num*/) {}
  /// Fills every cell in range again, or that of one entry, counted from 1.
  virtual void UpdateList();
  void UpdateCell(int number);
  /// Reads the scroll view's size again.
  void UpdateSize();

  /// Whether a cell at that place along the direction is too far from the viewport to be shown.
  bool IsOutRange(float position) const { return SideOf(position) != Side::Within; }
  /// Gives cells to the entries that have come into range, and takes them from those that have left it.
  void UpdateCheck();
  virtual void ScrollRectListener(Vector2 /*position*/) { UpdateCheck(); }
  /// Shows and hides the arrows.
  void OnDragListener(Vector2 /*position*/);

  // For subclasses.

  virtual void OnClickCell(Handle<SceneObject> /*cell*/) {}
  virtual void OnClickExpand(int /*index*/) {}
  virtual void SetToPageIndex(int /*index*/) {}
  void OnBeginDrag(const PointerEventData&) override {}
  void OnDrag(const PointerEventData&) override {}
  void OnEndDrag(const PointerEventData&) override {}

 protected:
  /// An active cell in the content: the one that was put away last, or else a new one.
  virtual Handle<SceneObject> GetPoolsObj();
  virtual void SetPoolsObj(Handle<SceneObject> cell);
  /// Calls `callback` with the cell and its number. That comes from its name or, if it was renamed, from its entry.
  void Func(const CellCallback& callback, Handle<SceneObject> cell, bool /*isUpdate*/ = false);

  const std::vector<CellInfo>& CellInfos() const { return cells_; }
  /// Ask anew for each change: this is how the list learns of it.
  std::vector<CellInfo>& EditCellInfos();

  void OnDestroyed() override { DisposeAll(); }

  Multicast<void(Handle<SceneObject>, int)> m_FuncCallBackFunc;
  CellCallback m_FuncOnClickCallBack;
  ButtonCallback m_FuncOnButtonClickCallBack;

  Handle<ScrollView> m_ScrollRect;
  Handle<RectTransform> rectTrans;
  Handle<SceneObject> m_Content;
  Handle<RectTransform> m_ContentRectTrans;
  float m_PlaneWidth = 0.0f;
  float m_PlaneHeight = 0.0f;
  /// What the entries need, even if the scroll view is larger.
  float m_ContentWidth = 0.0f;
  float m_ContentHeight = 0.0f;
  float m_CellObjectWidth = 0.0f;
  float m_CellObjectHeight = 0.0f;

  /// `Init` has run; `ShowList` has run.
  bool m_isInited = false;
  bool m_IsInited = false;
  /// Of the last `ShowList`: its count, and the first and last entry that it showed.
  int m_MaxCount = -1;
  int m_MinIndex = -1;
  int m_MaxIndex = -1;

  std::vector<Handle<SceneObject>> poolsObj;

 private:
  enum class Side { Before, Within, Beyond };

  bool IsVertical() const { return m_Direction == e_Direction::Vertical; }
  float PlaceOf(const CellInfo& cell) const { return IsVertical() ? cell.pos.y : cell.pos.x; }
  Side SideOf(float position) const;
  Vector3 PositionOf(int index) const;
  void SizeContent(int num, int startIndex);

  void Reindex();
  /// The entries that have a cell or are in range, in ascending order.
  std::vector<int> EntriesToCheck();
  void GiveCell(int index, bool by_anchors);
  void TakeCell(int index);

  std::vector<CellInfo> cells_;
  uint64_t cells_version_ = 0;  // a walk ends when a callback has laid out another list

  // What spares a scroll step the walk over all entries.
  std::optional<e_Direction> indexed_for_;
  std::set<int> entries_with_cell_;
  bool places_ascend_ = true;
};

}  // namespace RQFrame
