/*
 * Shows a text box beside a point and leaves a fading copy behind when it hides. `OnCreated`
 * measures the canvas and the template's text, and later calls build on these measures.
 * `SetTooltip` writes the text, fits the box and only then places it, while `OnFrame` runs the
 * countdown that ends in `HideTooltip`.
 */
#include "ui/tips/ToolTip.h"

#include "actions/appearance/Fades.h"
#include "actions/callbacks/CCCallFunc.h"
#include "actions/composite/CCSequence.h"
#include "actions/composite/CCSpawn.h"
#include "actions/nodes/CCNodeRGBA.h"
#include "actions/transform/Moves.h"
#include "base/reflection/Register.h"
#include "engine/content/Instantiate.h"
#include "engine/loop/Time.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace RQFrame {
namespace {

using namespace RQAction;

constexpr float kFirstShift = 100.0f;
/// Around the text, both sides together.
constexpr float kPadding = 16.0f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kRise = 20.0f;

/// Along one axis: beyond the pointer, unless only the other side has room for `reach`.
float SideWithRoom(float pointer, float reach, float extent) {
  // With an extent of 960, a pointer at 900 and a reach of 300, the far side would end at 1200 and
  // the near side at 600, so the result is -1. When neither side has room it stays 1.
  return pointer + reach > extent && pointer - reach >= -extent ? -1.0f : 1.0f;
}

void FadeAway(Handle<SceneObject> object) {
  const auto node = New<CCNodeRGBA>();
  node->CombineSceneObject(object);
  const auto leave = New<CCSpawn>(New<CCFadeTo>(kFadeSeconds, 0), New<CCMoveBy>(kFadeSeconds, CCPoint(0.0f, kRise)));
  // The copy belongs to no tip any more, so this last step of the sequence is what removes it.
  node->RunAction(New<CCSequence>(leave, New<CCCallFunc>(Action([object] { Destroy(object); }))));
}

}  // namespace

RQ_CLASS(ToolTip, PointerTip).Method("HideTooltip", &ToolTip::HideTooltip);

void ToolTip::OnCreated() {
  if (const auto canvas = NoteCanvas()) {
    const auto scaler = canvas->GetComponent<CanvasScaler>();
    // Halved because places are measured from the canvas's middle: 1920 by 1080 gives 960 by 540.
    canvas_extent_ = (scaler ? scaler->ReferenceResolution : canvas->GetRectTransform()->GetRect().Size()) * 0.5f;
    is_on_camera_canvas_ = canvas->GetRenderMode() == RenderMode::ScreenSpaceCamera;
  }
  text_ = GetComponentInChildren<Text>(Inactive::Include);
  // Taken before `FitText` can narrow the area, since it is the widest that a text may later
  // become.
  if (text_) raw_text_width_ = text_->GetRectTransform()->GetRect().Size().x;
  xShift = YShift = kFirstShift;
  GetSceneObject()->SetActive(false);
}

void ToolTip::OnEnabled() { LayoutRebuilder::ForceRebuild(Box()); }

void ToolTip::OnFrame() {
  if (!hides_itself_) return;
  time_left_ -= Time::UnscaledDelta();
  if (time_left_ > 0.0f) return;
  hides_itself_ = false;
  HideTooltip();
}

Handle<RectTransform> ToolTip::Box() const {
  return GetTransform()->ChildCount() > 0 ? GetTransform()->GetChild(0)->GetRectTransform() : nullptr;
}

void ToolTip::SetTooltip(const std::string& ttext, Vector3 pointerPos, TipsAnchor anchor, bool needAutoClose,
                         float offsetX, float offsetY, bool resize, float lifeTime) {
  // Each call restarts the countdown, or cancels a running one when `needAutoClose` is false.
  hides_itself_ = needAutoClose;
  time_left_ = lifeTime;
  xShift = offsetX;
  YShift = offsetY;
  if (!is_on_camera_canvas_ || !text_) return;

  text_->SetText(ttext);
  if (resize) FitText();
  const Vector3 pointer = ToParentSpace(pointerPos);
  ShowAt(anchor == TipsAnchor::AutoAnchor ? AutomaticPlace(pointer) : AnchoredPlace(pointer, anchor));
  is_shown_ = true;
}

void ToolTip::FitText() {
  const auto area = text_->GetRectTransform();
  // With a template 400 wide, a text that prefers 150 gets 150, and one that prefers 900 gets 400
  // and has to wrap.
  const float width = std::min(text_->PreferredWidth(), raw_text_width_);
  area->SetSizeOnAxis(0, width);  // the height depends on it
  const float height = text_->PreferredHeight();
  area->SetSizeOnAxis(1, height);
  GetRectTransform()->SetSizeDelta({width + kPadding, height + kPadding});
}

Vector3 ToolTip::AnchoredPlace(Vector3 pointer, TipsAnchor anchor) const {
  Vector3 place = PlaceBeside(pointer, SideOf(anchor, TipsAnchor::MiddleCenter));
  // Keeps the lower edge on the canvas: with a height of 100 and an extent of 540, the centre goes
  // no lower than -490. The other edges are not held.
  place.y = std::max(place.y, Size().y / 2.0f - canvas_extent_.y);
  return place;
}

Vector3 ToolTip::AutomaticPlace(Vector3 pointer) const {
  // The reach is the whole size plus the shift, because that is how far the tip's far edge lies
  // from the pointer.
  return PlaceBeside(pointer, {SideWithRoom(pointer.x, Size().x + xShift, canvas_extent_.x),
                               SideWithRoom(pointer.y, Size().y + YShift, canvas_extent_.y)});
}

void ToolTip::HideTooltip() {
  // One showing leaves one copy at most; hiding a hidden tip does nothing.
  if (!std::exchange(is_shown_, false)) return;
  const auto copy = CopyBox();
  GetSceneObject()->SetActive(false);
  if (copy) FadeAway(copy);
}

Handle<SceneObject> ToolTip::CopyBox() const {
  const auto box = Box();
  if (!box) return nullptr;
  const auto own = GetRectTransform();
  // The copy becomes a sibling of the tip, so switching the tip off does not hide it.
  const auto copy = Instantiate(box, own->Parent());
  copy->SetLocalScale(Vector3::One());
  if (copy->ChildCount() > 0) copy->GetChild(0)->SetLocalScale(box->LocalScale());

  // A box that stretches over the tip would otherwise stretch over the whole canvas.
  copy->SetAnchorMin(own->AnchorMin());
  // With both anchors on one point, the size delta set next is the copy's actual size.
  copy->SetAnchorMax(own->AnchorMin());
  copy->SetSizeDelta(box->GetRect().Size());
  copy->SetAnchoredPosition(own->AnchoredPosition());
  LayoutRebuilder::ForceRebuild(copy);
  return copy->GetSceneObject();
}

}  // namespace RQFrame
