/*
 * Keeps the open pop-ups in one list, bottom first, and makes sibling order, depth offsets, masks
 * and visibility follow from it. A pop-up enters through AddPopPanel when shown, has
 * HandPreDialogState hide what is covered once its content has loaded, and leaves through
 * RemovePopPanel, which brings back the new top. Callbacks run in the middle of these steps and
 * may change the list, so loops that run them walk a copy and check membership again.
 */
#include "ui/popups/PopManager.h"

#include <ranges>

#include "base/reflection/Type.h"
#include "engine/ui/canvas/RectUtility.h"
#include "foundation/objects/RQCallback.h"
#include "foundation/system/SystemManager.h"
#include "stage/BaseStage.h"
#include "stage/covering/StageHideHelper.h"
#include "ui/blur/BlurBackGroundUtil.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/pointer/PointerListeners.h"
#include "ui/pointer/UIEventListenerMgr.h"
#include "ui/popups/AlphaBackGroundUtil.h"

namespace RQFrame {
namespace {

std::shared_ptr<PopLayout> FindFirst(const PopManager::List& list, const auto& matches) {
  const auto found = std::ranges::find_if(list, [&](const auto& popup) { return popup && matches(*popup); });
  return found == list.end() ? nullptr : *found;
}

/// Gives whether that changed anything.
bool Cover(PopLayout& popup) {
  // The result decides whether HandPreDialogState runs OnHideCB, so a pop-up that is already
  // hidden is not told again.
  if (!popup.IsFakeHide()) {
    popup.OnFakeHide();
    return true;
  }
  // A pop-up that was hidden while it loaded had no content to hide then.
  const auto content = popup.template_SceneObject;
  // Take a pop-up covered during its load: the first call sets the flag, a call after the load
  // switches the content off here and gives true once more, and the next one finds it inactive and
  // gives false.
  if (!content || !content->ActiveSelf()) return false;
  content->SetActive(false);
  return true;
}

}  // namespace

std::shared_ptr<PopManager> PopManager::OfSystem() {
  const auto* system = SystemManager::Instance();
  return system ? system->PopManager : nullptr;
}

std::shared_ptr<PopManager> PopManager::OfCurrentStage() {
  const auto stage = SystemManager::GetStage().As<BaseStage>();
  return stage ? stage->PopMgr : nullptr;
}

void PopManager::Initialize(Handle<Transform> rootTransform) {
  PopRoot = rootTransform;
  // Calling this again does not load a second blur object once there is one.
  if (isOpenBlur && !_blurBG) BlurBackGroundUtil::LoadBlurTemplate(Shared(this));
}

void PopManager::RemoveAllDialog() {
  // An animated pop-up stays in the list while it closes, and a callback may add or remove others.
  const List open = popPanelList;
  for (const auto& popup : std::views::reverse(open)) {
    try {
      // The copy may still hold pop-ups that an earlier callback has removed; these are passed
      // over.
      if (popup && HasPopPanel(popup)) popup->Dispose();
    } catch (...) {
      // The owner is on its way out, and the pop-ups below must go all the same.
    }
  }
}

bool PopManager::IsTopPopLayout(const std::shared_ptr<PopLayout>& popLayout) const {
  return popLayout && popLayout == GetTopPopLayout();
}

std::shared_ptr<PopLayout> PopManager::GetPopLayout(int index) const {
  // The lower bound also serves an empty stack, where GetTopPopLayout asks for index -1 and gets
  // null.
  return index >= 0 && index < getPopCount() ? popPanelList[index] : nullptr;
}

bool PopManager::HasPopPanel(const std::shared_ptr<PopLayout>& popLayout) const {
  return std::ranges::find(popPanelList, popLayout) != popPanelList.end();
}

std::shared_ptr<PopLayout> PopManager::GetPopLayoutByType(const Type& type) const {
  return FindFirst(popPanelList, [&](const PopLayout& popup) { return popup.GetClass() == type; });
}

std::shared_ptr<PopLayout> PopManager::FindFirstPopLayoutByName(std::string_view name) const {
  return FindFirst(popPanelList, [&](const PopLayout& popup) { return popup.Name == name; });
}

std::shared_ptr<PopLayout> PopManager::AddPopPanel(std::shared_ptr<PopLayout> popLayout) {
  if (!popLayout) throw ArgumentNullError("popLayout");
  if (HasPopPanel(popLayout)) return popLayout;

  const int index = InsertionIndex(popLayout->priority);
  // Must precede the placing and the mask: SetLayoutSiblingIndex looks up the neighbour at index +
  // 1, and the mask is given a count that includes the new pop-up.
  popPanelList.insert(popPanelList.begin() + index, popLayout);
  popLayout->SetLayoutSiblingIndex(index);
  ApplyDepthOffsets();
  CreateMask(popLayout);
  if (PopToTopCallBack && IsTopPopLayout(popLayout)) PopToTopCallBack(popLayout);
  // PopToTopCallBack may have closed the pop-up just added, hence the second look at the list.
  if (HideHelper && HasPopPanel(popLayout)) HideHelper->CheckHide(popLayout, isOpenBlur);
  if (NotifyAddPopLayout) NotifyAddPopLayout(popLayout);
  return popLayout;
}

int PopManager::InsertionIndex(int priority) const {
  // Walks down from the top past higher priorities only, so equals stay below the newcomer. With
  // priorities 0, 5, 5, a new 3 gets index 1 and a new 5 gets index 3. An empty entry ends the
  // walk.
  int index = getPopCount();
  while (index > 0 && popPanelList[index - 1] && popPanelList[index - 1]->priority > priority) --index;
  return index;
}

// Measured from the root's plane, so that the offsets do not pile up from one insertion to the next.
void PopManager::ApplyDepthOffsets() {
  // The division turns world depth into the root's own units. With a scale of 0.5 and depths of
  // 10, 20 and 0 from the bottom up, the offsets are 0, -20 and -60.
  const float root_scale = PopRoot ? PopRoot->WorldScale().z : 1.0f;
  if (root_scale == 0.0f) return;
  float depth_below = 0.0f;
  for (const auto& popup : popPanelList) {
    if (!popup) continue;
    if (const auto rect = popup->layout_SceneObject ? popup->layout_SceneObject->GetRectTransform() : nullptr) {
      rect->SetAnchoredPosition3D(Vector3::FromXY(rect->AnchoredPosition(), -depth_below / root_scale));
    }
    // Added after the pop-up is placed, so its Depth moves only those above it. It counts even
    // without a container.
    depth_below += popup->Depth;
  }
}

void PopManager::CreateMask(const std::shared_ptr<PopLayout>& popup) {
  const EventListenerDeleg on_press = BindWeak(this, &PopManager::OnMaskClick);
  // Blur wins over the translucent mask. When the stack does not allow blur, a pop-up that asked
  // for it falls back to the translucent one if IsAlphaMask is set. With neither mask, no press
  // listener is registered here.
  if (isOpenBlur && popup->IsBlurBackGround) {
    BlurBackGroundUtil::CreateBlurMask(_blurBG, popPanelList, popup, this);
    // All blurred pop-ups share the one object, and a press must close only one of them.
    const auto listener = _blurBG ? _blurBG->GetComponent<PointerClickListener>() : nullptr;
    if (listener && listener->HasEventCBFunc(on_press)) return;
    UIEventListenerMgr::RegisterEventListener<PointerClickListener>(_blurBG, on_press);
  } else if (popup->IsAlphaMask) {
    AlphaBackGroundUtil::CreateAlphaMask(*popup, getPopCount());
    UIEventListenerMgr::RegisterEventListener<PointerDownListener>(popup->layout_SceneObject, on_press);
  }
}

void PopManager::TouchOutOfBounds(const EventData& eventData) {
  const auto* press = dynamic_cast<const PointerEventData*>(&eventData);
  const auto top = GetTopPopLayout();
  if (!press || !top || top->mode) return;

  // Until the content has loaded, the container's area is tested instead. Without a rectangle to
  // test, nothing closes.
  const auto node = top->template_SceneObject ? top->template_SceneObject : top->layout_SceneObject;
  const auto area = node ? node->GetRectTransform() : nullptr;
  if (area && !RectUtility::ContainsScreenPoint(*area, press->PressPosition, press->PressCamera())) {
    top->DisposeOutTouch();
  }
}

void PopManager::HandPreDialogState() {
  const List open = popPanelList;  // a callback may change the stack
  const auto top = GetTopPopLayout();
  for (const auto& popup : std::views::reverse(open)) {
    // Leaves out the top at the start, whichever pop-up has become top since, and those already
    // gone. The caller need not be the top: a pop-up that loads beneath one of higher priority can
    // be hidden here itself.
    if (!popup || popup == top || !HasPopPanel(popup) || IsTopPopLayout(popup)) continue;
    const bool is_to_hide = popup->HideWhenNewDialog || (top && top->HideOtherDialog);
    if (is_to_hide && Cover(*popup) && popup->OnHideCB) popup->OnHideCB();
    // Asked afresh, because OnHideCB may have removed everything above this pop-up.
    popup->OnZOrderChanged(IsTopPopLayout(popup));
  }
}

void PopManager::RemovePopPanel(std::shared_ptr<PopLayout> popLayout) {
  if (!popLayout) return;
  // A repeated request finds the pop-up gone and only sends the notice below.
  if (HasPopPanel(popLayout)) {
    TakeOut(popLayout);
    // Also runs when a lower pop-up leaves, so a top that never changed gets its OnShowCB again.
    RestoreTop();
    if (HideHelper) HideHelper->CheckShow(popLayout, isOpenBlur);
  }
  if (NotifyRemovePopLayout) NotifyRemovePopLayout(popLayout);
}

void PopManager::TakeOut(const std::shared_ptr<PopLayout>& popup) {
  // Erased first, so that OnHideCB and the blur update see the stack without it. The caller's own
  // shared pointer keeps the pop-up alive.
  std::erase(popPanelList, popup);
  popup->OnFakeHide();
  if (const auto container = popup->layout_SceneObject) {
    // It lives until the end of the frame, and must not count among the root's children meanwhile.
    container->GetTransform()->SetParent(nullptr);
    Destroy(container);
  }
  if (popup->OnHideCB) popup->OnHideCB();
  if (isOpenBlur && popup->IsBlurBackGround) BlurBackGroundUtil::RemoveBlurMask(_blurBG, popPanelList, this);
}

void PopManager::RestoreTop() {
  const auto top = GetTopPopLayout();
  if (!top) return RQCallback::Call(PopEmptyCallBack);
  // A top without a container has nothing to show, but PopToTopCallBack still hears of it.
  if (top->layout_SceneObject) {
    top->OnFakeShow();
    top->OnZOrderChanged(true);
    RQCallback::Call(top->OnShowCB);
  }
  if (PopToTopCallBack) PopToTopCallBack(top);
}

}  // namespace RQFrame
