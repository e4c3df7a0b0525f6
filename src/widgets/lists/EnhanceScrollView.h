#pragma once

#include <vector>

#include "engine/math/AnimationCurve.h"
#include "widgets/lists/EnhanceItem.h"

namespace RQFrame {

class EnhanceScrollViewDragController;

/// How drags reach a carousel.
enum class InputSystemType {
  /// By rays from a camera, at items on the layer "UI" that have a collider and a `DragEnhanceView`.
  WorldRaycastInput,
  /// From the event system, at items that have a `UDragEnhanceView`.
  UIEventInput,
};

/// A carousel. Each item has a place on three curves, which give its position, its scale and its turn in drawing, and
/// one scroll value shifts all places at once; 0.5 is the centre. To go round, the curves must repeat. Nothing is laid
/// out before `initEnhanceScrollViewByScript`. Main thread only.
class EnhanceScrollView : public Component {
 public:
  InputSystemType inputType = InputSystemType::WorldRaycastInput;
  /// For `WorldRaycastInput`.
  Handle<Camera> sourceCamera;
  /// Scroll value for each pixel dragged.
  float factor = 0.001f;

  AnimationCurve scaleCurve;
  /// Gives x as a share of `cellWidth` times the number of items.
  AnimationCurve positionCurve;
  /// From 0 at the back to 1 at the front.
  AnimationCurve depthCurve{.keys = {{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}}};
  /// Only passed on to the items.
  int depthFactor = 5;
  float cellWidth = 10.0f;
  float yFixedPositionValue = 46.0f;
  /// Subtracted from every x.
  int moveOffset = 0;
  /// The seconds that a step or a snap takes.
  float lerpDuration = 0.2f;

  std::vector<Handle<EnhanceItem>> listEnhanceItems;
  int startCenterIndex = 0;
  /// Called at the end of each tween.
  Action updateCallBack;

  /// The view that was created last.
  static Handle<EnhanceScrollView> GetInstance() { return instance_; }

  /// Only stores the two.
  void initEnhanceScrollView(std::vector<Handle<EnhanceItem>> items, int startIndex);
  /// Takes the items of those objects, lays them out around the one at `startIndex`, and enables dragging.
  void initEnhanceScrollViewByScript(const std::vector<Handle<SceneObject>>& objects, int startIndex);
  void setAction(Action callback) { updateCallBack = std::move(callback); }
  /// Concerns `WorldRaycastInput` only.
  void EnableDrag(bool enabled);

  Handle<EnhanceItem> getCurCenterItem() const { return center_; }
  /// The length of the list when there is none.
  int getCurCenterItemIndexInFirstInputList() const;
  /// The centre item's image, as of the last move.
  Handle<Image> GetCurrentImage() const { return image_; }
  void SetCurrentImage(Handle<Image> image) { image_ = image; }
  /// During a tween, the value that it goes to.
  float curHorizontalValue() const { return value_; }

  // These tween an item to the centre. They are ignored while an earlier step or a snap runs.

  void SetHorizontalTargetItemIndex(Handle<EnhanceItem> selectItem);
  void SetHorizontalTargetItemIndex(Handle<SceneObject> clickItem);
  void OnBtnRightClick() { ChooseNeighbour(1); }
  void OnBtnLeftClick() { ChooseNeighbour(-1); }

  /// Follows the pointer at once.
  void OnDragEnhanceViewMove(Vector2 delta);
  /// Snaps an item to the centre.
  void OnDragEnhanceViewEnd();

  // The motion itself.

  /// Begins a tween or, without one, places the items for `target` at once.
  void LerpTweenToTarget(float origin, float target, bool needTween = false);
  void DisableLerpTween() { is_tweening_ = false; }
  /// One frame of the tween.
  void TweenViewToTarget();
  /// Moves the highlight to the centre item.
  void OnTweenOver();
  /// Places every item for that scroll value.
  void UpdateEnhanceScrollView(float value);
  float GetXPosValue(float sliderValue, float added) const;

  /// Negative when `left` lies to the left of `right`, 0 when they are level.
  static int SortPosition(Handle<EnhanceItem> left, Handle<EnhanceItem> right);
  /// Gives each item its `RealIndex`.
  void SortEnhanceItem();
  /// How many places the two are apart.
  int GetMoveCurveFactorCount(Handle<EnhanceItem> previous, Handle<EnhanceItem> next);

 protected:
  void OnCreated() override { instance_ = this; }
  void OnFrame() override;

 private:
  void initLaterInStart();
  void ListenToDragsOf(const EnhanceItem& item);
  void ChooseNeighbour(int step);
  void TweenToCenter(Handle<EnhanceItem> item, float target);

  static const Registration registration_;
  static inline Handle<EnhanceScrollView> instance_;

  std::vector<Handle<EnhanceItem>> sorted_items_;
  Handle<EnhanceItem> center_;
  Handle<EnhanceItem> previous_center_;
  Handle<Image> image_;
  Handle<EnhanceScrollViewDragController> drag_controller_;
  float total_width_ = 500.0f;
  float item_step_ = 0.2f;  // on the curves, between neighbours
  float value_ = 0.5f;
  float tween_origin_ = 0.1f;
  float tween_time_ = 0.0f;
  bool is_tweening_ = true;
  bool can_change_item_ = true;
};

}  // namespace RQFrame
