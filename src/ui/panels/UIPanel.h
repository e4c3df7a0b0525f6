#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/ResourceUtil.h"
#include "foundation/scene/RQBehaviour.h"

namespace RQFrame {

/// One screen, or the content of one pop-up. It loads a template, puts a copy below its own object, attaches a script
/// class by name, runs three loading steps and shows itself. What is loaded for it lives as long as it does.
///
/// Panels are made by `PanelManager` or by a `PopLayout`, so a subclass must be registered. Main thread only.
class UIPanel : public RQBehaviour {
 public:
  using OptionalText = std::optional<std::string>;
  /// `content` is null when the template has not loaded.
  using LoadedNotify = Delegate<void(Handle<UIPanel> panel, Handle<SceneObject> content)>;

  /// Set once the three loading steps have run, with or without a template.
  bool UILoaded = false;
  /// Makes the panel ignore a template that is still on its way.
  bool CancelLoad = false;
  /// True after `Hide` and false after `Show`. It decides how the loading ends.
  bool HideOnLoaded = false;
  /// The script on the content; null when its class was not found.
  Handle<Component> AddedBehaviour;
  /// Closes the panel's pop-up, if its owner has installed that. The panel itself never calls it.
  Action DisposeNotify;
  /// Objects with this tag are active only while the panel is shown.
  std::string EFFECT_HIDE_TAG = "PopEffectHide";

  /// The template arrives in a later frame. Without a path or a name the load fails inside the call; a class that
  /// builds its content itself overrides this.
  virtual void LoadPanel(OptionalText resPath, OptionalText resName, OptionalText behaviourName);

  /// The copy of the template; null until it has loaded.
  Handle<SceneObject> PanelObject() const { return panel_object_; }

  virtual void Hide();
  virtual void Show();
  /// Destroys the panel's object at the end of the frame.
  virtual void Close() { Destroy(GetSceneObject()); }

  /// These run after the loading steps, even when the load has failed.
  void AddLoadedNotify(LoadedNotify notify) { loaded_notify_.Add(std::move(notify)); }
  void RemoveLoadedNotify(const LoadedNotify& notify) { loaded_notify_.Remove(notify); }
  /// These run before the loading steps, when there is no template.
  void AddLoadedErrorNotify(Action notify) { loaded_error_notify_.Add(std::move(notify)); }
  void RemoveLoadedErrorNotify(const Action& notify) { loaded_error_notify_.Remove(notify); }

  /// The handle is released when the panel is destroyed.
  template <class T>
  std::shared_ptr<LoadedAsset> LoadAssetToPanel(const std::string& bundlePath, const std::string& assetName,
                                                AssetLoadCallback<T> callback) {
    return ResourceUtil::LoadAssetToReleaseList<T>(bundlePath, assetName, std::move(callback), this);
  }

  void addToLoadingWaitList(std::shared_ptr<LoadedAsset> asset) { loading_wait_list_.push_back(std::move(asset)); }
  /// Waits until the handles listed so far hold their assets, for at most `overTime` seconds if that is above 0.
  Steps WaitForLoadingOver(float overTime);

 protected:
  // The loading steps, in order. Each may take any number of frames.

  virtual Steps OnLoadRes() { co_return; }
  virtual Steps OnLoaded() { co_return; }
  virtual Steps OnInitialize() { co_return; }
  /// Follows the loaded notifies unless the panel has been hidden, and calls `Show`.
  virtual Steps OnLoadedShow();

 private:
  void OnResLoadEnd(const std::shared_ptr<SceneObject>& original, const std::string& class_name);
  void BuildContent(const std::shared_ptr<SceneObject>& original, const std::string& class_name);
  Steps StartLoadUI();
  void HideEffects();
  void ShowEffects();

  std::string res_name_;
  Handle<SceneObject> panel_object_;
  std::vector<Handle<SceneObject>> hidden_effects_;
  std::vector<std::shared_ptr<LoadedAsset>> loading_wait_list_;
  Multicast<void(Handle<UIPanel>, Handle<SceneObject>)> loaded_notify_;
  Multicast<void()> loaded_error_notify_;
};

}  // namespace RQFrame
