/*
 * Takes one pop-up from request to removal. setContent makes an invisible container and has the
 * panel manager load a panel into it, show hangs that container below a stack's root and adds the
 * pop-up to the stack, and OnContentLoaded wires the content, runs the callbacks and only then
 * makes the container visible. Dispose leaves the stack first and clears the callbacks last. Since
 * a callback may itself dispose the pop-up, later steps check IsDisposed again or hold a shared
 * pointer.
 */
#include "ui/popups/PopLayout.h"

#include "base/ScopeExit.h"
#include "base/reflection/Register.h"
#include "foundation/config/RQFrameConfig.h"
#include "foundation/log/Log.h"
#include "foundation/routines/EngineRoutine.h"
#include "foundation/scene/TransformExtension.h"
#include "foundation/system/SystemManager.h"
#include "stage/BaseStage.h"
#include "ui/binding/RQCammandBinder.h"
#include "ui/binding/RQCommandBridge.h"
#include "ui/popups/AlphaBackGroundUtil.h"
#include "ui/popups/PopManager.h"

namespace RQFrame {
namespace {

constexpr int kFramesBeforeHidingOthers = 5;

/// The sibling index that keeps the containers in list order and leaves the blur object where it stands.
int PlaceAroundBlur(const SceneObject& blur_object, int index) {
  // With the blur object at sibling 1, list index 0 stays 0 and index 2 becomes 3. Index 1 becomes
  // 2 while the blur object is inactive, but stays 1 while it is active.
  const int blur_index = blur_object.GetTransform()->SiblingIndex();
  const bool blur_lies_below = blur_index < index || (blur_index == index && !blur_object.ActiveSelf());
  return blur_lies_below ? index + 1 : index;
}

}  // namespace

RQ_CLASS(PopLayout, RQObject, ICammandProvider);

PopLayout::PopLayout(bool mode, bool isSystemDialog) : mode(mode), IsSystemDialog(isSystemDialog) {}

PopLayout::PopLayout(OptionalText resBundle, OptionalText resName, std::string name, bool mode, bool isSystemDialog) {
  init(std::move(resBundle), std::move(resName), std::move(name), mode, isSystemDialog);
}

void PopLayout::init(OptionalText resBundle, OptionalText resName, std::string name, bool mode, bool isSystemDialog) {
  // Has to read resName before it is moved from below.
  Name = name.empty() ? resName.value_or("") : std::move(name);
  this->resBundle = std::move(resBundle);
  this->resName = std::move(resName);
  this->mode = mode;
  IsSystemDialog = isSystemDialog;
  IsBlurBackGround = isManualHideStage = IsInited = false;
  HideWhenNewDialog = IsAlphaMask = true;
  Depth = 0.0f;
  AlphaMask = kDefaultAlphaMask;
}

std::shared_ptr<PopManager> PopLayout::DefaultStack() const {
  return IsSystemDialog ? PopManager::OfSystem() : PopManager::OfCurrentStage();
}

void PopLayout::LogEvent(std::string_view format) const {
  Log::InfoColor(Format(format, Name, resBundle.value_or(""), resName.value_or(""), Id()), LogColor::Blue, true);
}

void PopLayout::show() {
  if (const auto stack = DefaultStack()) show(stack);
}

void PopLayout::show(const std::shared_ptr<PopManager>& popContainer) {
  if (IsDisposed()) return;
  LogEvent("-[UI]显示对话框：{0}  resBundle：{1}  resName：{2} ID: {3}");
  if (!uiPanel && resBundle && resName) setContent<UIPanel>(PanelDescriptor(*resBundle, *resName, Name), nullptr);
  if (IsDisposed()) return;  // the load has failed inside the call

  // AddPopPanel calls back into SetLayoutSiblingIndex, which finds the stack through this link and
  // would place nothing without it.
  motherContainer = popContainer;
  if (!popContainer || !layout_SceneObject) return;
  layout_SceneObject->GetTransform()->SetParent(popContainer->PopRoot, Placement::KeepLocal);
  if (const auto rect = layout_SceneObject->GetRectTransform()) TransformExtension::AnchorToCorners(rect);
  popContainer->AddPopPanel(Shared(this));
}

Handle<UIPanel> PopLayout::setContent(const Type& panelClass, const PanelManager::Descriptor& panelDesc,
                                      std::shared_ptr<PopManager> popManager) {
  if (!popManager) popManager = DefaultStack();
  layout_SceneObject =
      SceneObject::CreateRect("[" + panelClass.Name() + "] ", popManager ? popManager->PopRoot : nullptr);
  BaseStage::HideByCanvasGroup(layout_SceneObject);
  // A descriptor overrides the names given earlier; one without a behaviour name leaves Name
  // empty.
  if (panelDesc) {
    resName = panelDesc->Name;
    Name = panelDesc->BehaviourName.value_or("");
  }
  // A failed load can report back before this call returns, while uiPanel is still unset.
  uiPanel = PanelManager::ShowPanel(panelClass, panelDesc, layout_SceneObject, Bind(this, &PopLayout::OnContentLoaded),
                                    Bind(this, &PopLayout::OnContentFailed));
  return uiPanel;
}

void PopLayout::OnContentLoaded(Handle<UIPanel> panel, Handle<SceneObject> content) {
  if (IsDisposed()) return;
  template_SceneObject = content;
  if (content) {
    holder_ = content->AddComponent<PopLayoutHolder>();
    holder_->SetPopLayout(Shared(this));
    setCammandProvider(content, Shared(this));
  }
  // Set before the callbacks run, so that one added from inside another runs at once instead of
  // joining the list under way.
  IsInited = true;
  NotifyLoaded();
  // Already empty if a loaded callback has disposed the pop-up, because ForgetContent clears it.
  if (OnShowCB) OnShowCB();
  if (IsDisposed()) return;

  if (HideOtherDialog) {
    EngineRoutine::StartRoutine(panel, DelayCall(kFramesBeforeHidingOthers, Bind(this, &PopLayout::HideCoveredPopups)));
  } else {
    HideCoveredPopups();
  }
  BaseStage::ShowByCanvasGroup(layout_SceneObject);
}

void PopLayout::setCammandProvider(Handle<SceneObject> root, const std::shared_ptr<ICammandProvider>& provider) {
  for (const auto& binder : root->GetComponentsInChildren<RQCammandBinder>(Inactive::Include)) {
    binder->SetCmdProvider(provider);
  }
  if (const auto bridge = root->GetComponentInChildren<RQCommandBridge>()) bridge->SetCommandProvider(provider);
}

void PopLayout::OnContentFailed() {
  if (DisposeWhenLoadedError) Dispose();
}

void PopLayout::HideCoveredPopups() {
  if (const auto stack = motherContainer.lock()) stack->HandPreDialogState();
}

// A count of zero or less runs the callback without a wait. The parameters are taken by value,
// because the coroutine can outlive the caller's arguments.
Steps PopLayout::DelayCall(int delayFrame, Action callback) {
  for (; delayFrame > 0; --delayFrame) co_yield WaitForEndOfFrame();
  if (callback) callback();
}

void PopLayout::AddNotifyLoadedCB(Action callback) {
  IsInited ? RunLoadedCallback(callback) : loaded_callbacks_.Add(std::move(callback));
}

void PopLayout::RunLoadedCallback(const Action& callback) {
  // Keeps the pop-up alive if the callback drops the last other reference, since members are still
  // read afterwards.
  const auto self = Shared(this);
  if (callback && !Log::Try(callback) && DisposeWhenLoadedError) Dispose();
}

void PopLayout::Dispose() {
  const auto self = Shared(this);  // the stack's reference may be the last one
  LogEvent("-[UI]销毁对话框：{0}  resBundle：{1}  resName：{2} ID: {3}");
  // Comes before the clean-up because the stack still has to run OnHideCB, which ForgetContent
  // clears.
  if (const auto stack = motherContainer.lock()) stack->RemovePopPanel(self);

  // Runs on the early return too, and when DisposeCallback throws, so the container is destroyed
  // either way.
  const ScopeExit finish([this] {
    ForgetContent();
    RQObject::Dispose();
  });
  if (std::exchange(is_released_, true)) return;
  if (uiPanel) uiPanel->CancelLoad = true;
  ExtendReleaseList::DisposeReleaseList(this);
  if (DisposeCallback) DisposeCallback();
}

void PopLayout::ForgetContent() {
  loaded_callbacks_.Clear();
  // Dropping the callbacks also frees what they captured; one that holds this pop-up's shared
  // pointer would otherwise keep it in memory.
  DisposeCallback = OnHideCB = OnShowCB = nullptr;
  // Unlinked by hand because destruction waits for the end of the frame, and scripts could still
  // reach the pop-up through the holder until then.
  if (holder_) holder_->SetPopLayout(nullptr);
  Destroy(std::exchange(holder_, nullptr));
  Destroy(layout_SceneObject);  // also one that never entered a stack
}

void PopLayout::SetLayoutSiblingIndex(int index) {
  const auto stack = motherContainer.lock();
  if (!stack || !layout_SceneObject) return;
  const auto node = layout_SceneObject->GetTransform();
  if (stack->_blurBG) return node->SetSiblingIndex(PlaceAroundBlur(*stack->_blurBG, index));

  // Going last first matters: the index of the pop-up above is then read with this one already out
  // of its way. With siblings A, C and a new B for list index 1, B goes to 2, finds C at 1 and
  // moves there, which gives A, B, C.
  node->SetAsLastSibling();
  if (const auto above = stack->GetPopLayout(index + 1); above && above->layout_SceneObject) {
    node->SetSiblingIndex(above->layout_SceneObject->GetTransform()->SiblingIndex());
  }
}

void PopLayout::OnZOrderChanged(bool isTop) {
  if (!IsAlphaMask || !RQFrameConfig::Instance()->IsNewAlphaBGMethod()) return;
  isTop ? AlphaBackGroundUtil::ShowAlphaBG(*this) : AlphaBackGroundUtil::HideAlphaBG(*this);
}

void PopLayout::OnFakeHide() {
  // The flag changes even when there is no panel yet, so a repeated call does nothing.
  if (!std::exchange(is_fake_hidden_, true) && uiPanel) uiPanel->Hide();
}

void PopLayout::OnFakeShow() {
  if (std::exchange(is_fake_hidden_, false) && uiPanel) uiPanel->Show();
}

}  // namespace RQFrame
