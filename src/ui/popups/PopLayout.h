#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>

#include "foundation/binding/Cammand.h"
#include "foundation/objects/RQObject.h"
#include "ui/panels/PanelManager.h"
#include "ui/popups/PopLayoutBehaviour.h"
#include "ui/popups/PopLayoutHolder.h"

namespace RQFrame {

class PopManager;

/// One pop-up: a container below the root of a pop-up stack, with a panel that loads the content into it.
///
///     const auto popup = New<PopLayout>("prefab/shop.quab", "Shop", "Game.ShopBehaviour", true, false);
///     popup->AddNotifyLoadedCB(on_loaded);
///     popup->show();
///
/// Its stack and its container keep it in memory until it is disposed, so the caller may let go of it. It can be made
/// on any thread; all else belongs to the main one.
class PopLayout : public RQObject, public IReleaseList, public ICammandProvider {
 public:
  using OptionalText = std::optional<std::string>;

  static constexpr float kDefaultAlphaMask = 0.6f;

  // What is shown.

  OptionalText resBundle;
  OptionalText resName;
  /// For log lines and searches of the stack, and also the full name of the content's script class.
  std::string Name;

  // How it is shown. Set these before `show`.

  /// Modal. Otherwise a press outside the content closes the pop-up.
  bool mode = false;
  /// It goes on the system's stack, which outlives stages, and not on the current stage's.
  bool IsSystemDialog = false;
  /// Higher ones lie above lower ones; among equals, the newer lies above.
  int priority = 0;
  /// How far, in the world, the pop-ups above this one are brought forward.
  float Depth = 0.0f;
  /// It is hidden while another pop-up covers it.
  bool HideWhenNewDialog = true;
  /// It hides all that it covers, whatever their own wish, five frames after it has loaded.
  bool HideOtherDialog = false;
  /// A translucent mask of opacity `AlphaMask` lies behind the content.
  bool IsAlphaMask = true;
  float AlphaMask = kDefaultAlphaMask;
  /// A blurred snapshot takes the mask's place.
  bool IsBlurBackGround = false;
  /// See `StageHideHelper::SetHideStage`.
  bool isManualHideStage = false;
  /// An `AnimatedPopLayout` then opens without its clip.
  bool IsWaiting = false;
  /// For the game's own handling of the Escape key.
  bool DisposeWhenEsc = false;
  /// A template that does not load, or a loaded callback that throws, disposes the pop-up.
  bool DisposeWhenLoadedError = true;

  // Callbacks. Disposing forgets them.

  /// The content has loaded, or the pop-up is the top one again.
  Action OnShowCB;
  /// The pop-up has been covered or removed.
  Action OnHideCB;
  Action DisposeCallback;

  // Its parts.

  /// The content has loaded and been wired.
  bool IsInited = false;
  /// The container, which carries the panel and the translucent mask.
  Handle<SceneObject> layout_SceneObject;
  /// The content's root; null until it has loaded.
  Handle<SceneObject> template_SceneObject;
  Handle<UIPanel> uiPanel;
  /// The stack that it was shown on.
  std::weak_ptr<PopManager> motherContainer;

  /// Without a template: follow it with `setContent`.
  PopLayout(bool mode, bool isSystemDialog);
  PopLayout(OptionalText resBundle, OptionalText resName, std::string name, bool mode, bool isSystemDialog);

  /// Stores the texts, with the asset's name in place of an empty `name`, and resets the flags of mask, depth and
  /// hiding.
  void init(OptionalText resBundle, OptionalText resName, std::string name, bool mode, bool isSystemDialog);

  /// Enters the system's or the current stage's stack at once, and stays invisible until the content has loaded.
  /// Nothing happens to a stage pop-up while there is no stage, nor to a disposed one.
  void show();
  void show(const std::shared_ptr<PopManager>& popContainer);

  /// Shows a panel of a class that builds its content itself.
  template <std::derived_from<UIPanel> T>
  static std::shared_ptr<PopLayout> show(bool mode, bool isSystemDialog) {
    const auto popup = New<PopLayout>(mode, isSystemDialog);
    popup->setContent<T>(std::nullopt, nullptr);
    popup->show();
    return popup;
  }

  /// Makes the container, below the root of `popManager` or else of the stack that `show()` would pick, and has a panel
  /// of that class load into it.
  template <std::derived_from<UIPanel> T>
  Handle<UIPanel> setContent(const PanelManager::Descriptor& panelDesc, std::shared_ptr<PopManager> popManager) {
    return setContent(ClassOf<T>(), panelDesc, std::move(popManager));
  }
  Handle<UIPanel> setContent(const Type& panelClass, const PanelManager::Descriptor& panelDesc,
                             std::shared_ptr<PopManager> popManager);

  // Scripts on the content's root. Null while there is no content.

  template <std::derived_from<PopLayoutBehaviour> T>
  Handle<T> AddScript() {
    const Handle<T> script = template_SceneObject ? template_SceneObject->AddComponent<T>() : nullptr;
    if (script) script->SetLayout(Shared(this));
    return script;
  }

  template <class T>
  Handle<T> GetScript() const {
    return template_SceneObject ? template_SceneObject->GetComponent<T>() : nullptr;
  }

  Handle<PopLayoutHolder> Holder() const { return holder_; }

  /// Gives `provider` to every command binder at or below `root`, and to the first active command bridge. A pop-up does
  /// this with itself for its content.
  static void setCammandProvider(Handle<SceneObject> root, const std::shared_ptr<ICammandProvider>& provider);

  /// Runs `callback` once the content has loaded, or at once if it has. What it throws is logged.
  virtual void AddNotifyLoadedCB(Action callback);
  /// Runs the loaded callbacks.
  virtual void NotifyLoaded() { RunLoadedCallback(loaded_callbacks_); }

  /// Leaves the stack and destroys the container at the end of the frame. The release list and `DisposeCallback` are
  /// dealt with only once, however often this is called.
  void Dispose() override;
  /// What a press outside the content does to a top pop-up that is not modal.
  virtual void DisposeOutTouch() { Dispose(); }

  // For the stack.

  /// Places the container among its siblings for that index of the stack's list.
  void SetLayoutSiblingIndex(int index);
  /// With the configuration's new mask method, only the top pop-up shows its mask.
  void OnZOrderChanged(bool isTop);
  /// Hide and show the panel while the pop-up keeps its place in the stack.
  void OnFakeHide();
  void OnFakeShow();
  bool IsFakeHide() const { return is_fake_hidden_; }

 protected:
  /// Runs `callback`, if there is one, after that many ends of frames.
  static Steps DelayCall(int delayFrame, Action callback);

 private:
  /// Null when there is no system manager or no current stage.
  std::shared_ptr<PopManager> DefaultStack() const;
  void LogEvent(std::string_view format) const;
  void RunLoadedCallback(const Action& callback);

  void OnContentLoaded(Handle<UIPanel> panel, Handle<SceneObject> content);
  void OnContentFailed();
  void HideCoveredPopups();
  void ForgetContent();

  Multicast<void()> loaded_callbacks_;
  Handle<PopLayoutHolder> holder_;
  bool is_fake_hidden_ = false;
  bool is_released_ = false;
};

}  // namespace RQFrame
