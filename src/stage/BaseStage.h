#pragma once

#include <memory>
#include <string>

#include "foundation/services/ServiceTable.h"
#include "stage/IStage.h"
#include "ui/panels/PanelManager.h"
#include "ui/popups/PopManager.h"

namespace RQFrame {

class StageHideHelper;

/// The base of stages. A stage owns its panels, its pop-up stack, the root of its 3D content, the assets loaded for it
/// and services of its own. It loads no template itself: a subclass fills it in `buildWorld` and `buildUI`.
///
/// The stage runner adds a registered subclass to a new stage object; see `SystemManager::showStage`. Main thread only.
class BaseStage : public UIPanel, public IStage {
 public:
  /// The scene name that the stage was shown with.
  std::string stageName;

  // `Initialize` fills these.

  Handle<Transform> StageScene;
  /// The canvases of the panels and of the pop-ups.
  Handle<Transform> UIList;
  Handle<Transform> PopList;
  std::shared_ptr<PanelManager> PanelMgr;
  std::shared_ptr<PopManager> PopMgr;
  std::shared_ptr<StageHideHelper> HideHelper;

  bool Loaded() const override { return is_loaded_; }
  void SetLoaded(bool loaded) { is_loaded_ = loaded; }

  using IStage::AddService;
  using IStage::GetService;
  void AddService(const Type& type, IService* service) override { services_.Add(type, service); }
  IService* GetService(const Type& type) const override { return services_.Find(type); }

  /// Finds the three child nodes, taking any that is missing from a new stage object, and sets up the managers.
  void Initialize() override;
  void Enter() override {}
  void Leave() override {}
  float UnloadDelay() const override { return 2.0f; }

  /// `Initialize`, `InitCameraCanvas`, `buildWorld`, the end of the frame, and `buildUI`.
  Steps LoadStage() override;
  virtual Steps buildWorld() { co_return; }
  virtual Steps buildUI() { co_return; }
  /// Binds the camera of the scene's `BattleWorldObject`, if there is one, and has the canvases drawn through the bound
  /// camera. Without one they keep the camera that they have.
  virtual void InitCameraCanvas();

  /// Forgets the stage's services and releases its assets.
  void Release() override;
  /// Switches the raycasters of the stage's canvases and of the bound camera.
  void setEventEnable(bool enable) override;

  template <std::derived_from<UIPanel> T>
  Handle<UIPanel> AddPanel(const PanelManager::Descriptor& panelDesc) {
    return Panels().AddPanel<T>(panelDesc);
  }

  /// Shows a panel of class `T` as a pop-up of this stage, which the panel can close through its `DisposeNotify`.
  template <std::derived_from<UIPanel> T>
  std::shared_ptr<PopLayout> ShowDialog(const PanelManager::Descriptor& panelDesc, bool mode, bool isNeedBlur,
                                        bool isNeedAlpha, bool hideWhenNewDialog) {
    return ShowDialog(ClassOf<T>(), panelDesc, mode, isNeedBlur, isNeedAlpha, hideWhenNewDialog);
  }
  std::shared_ptr<PopLayout> ShowDialog(const Type& panelClass, const PanelManager::Descriptor& panelDesc, bool mode,
                                        bool isNeedBlur, bool isNeedAlpha, bool hideWhenNewDialog);

  /// The handle is released with the stage. The flag changes nothing.
  template <class T>
  std::shared_ptr<LoadedAsset> LoadAssetToStage(const std::string& bundlePath, const std::string& assetName,
                                                AssetLoadCallback<T> cb, bool /*isCacheAsset*/ = true) {
    return LoadAssetToPanel<T>(bundlePath, assetName, std::move(cb));
  }
  /// Null is ignored.
  void releaseAssetFromStage(const std::shared_ptr<LoadedAsset>& loadAsset);
  void ReleaseBundleFromStage(const std::string& bundlePath);

  /// Makes the object's UI invisible while it stays active and laid out.
  static void HideByCanvasGroup(Handle<SceneObject> object);
  /// Destroys the object's canvas group, whoever put it there.
  static void ShowByCanvasGroup(Handle<SceneObject> object);

 protected:
  BaseStage() = default;

  void OnDestroyed() override;

  /// `PanelMgr`; an `InvalidOperationError` before `Initialize`.
  PanelManager& Panels() const;

 private:
  void CompleteChildren();

  ServiceTable services_;
  bool is_loaded_ = false;
};

}  // namespace RQFrame
