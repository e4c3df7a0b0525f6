#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Scene.h"
#include "foundation/objects/AssetLoadCallback.h"
#include "foundation/objects/ReleaseList.h"
#include "foundation/scene/Initable.h"

namespace RQAction {
class CCAction;
class CCNode;
class CCNodeRGBA;
}  // namespace RQAction

namespace RQFrame {

class PopLayout;
class RQStage;

/// The base of the framework's and the game's components. It adds a one-time initialisation that fills the members
/// marked with `BindAttribute`, a release list that is released with the component, and destroy callbacks.
///
/// An override of `OnCreated` begins by calling the base's, and one of `OnDestroyed` ends by doing so.
class RQBehaviour : public Component, public IReleaseList, public Initable {
 public:
  /// Binds the marked members and calls `OnInit`, unless that has been done.
  void Init() override;

  /// Set once the destroy callbacks have run.
  bool Destroyed() const { return destroyed_; }

  /// `action` runs at destruction, after the release list has been released. Null is ignored.
  virtual void AddDestroyCall(Action action) { destroy_calls_.Add(std::move(action)); }
  /// Runs the destroy callbacks in order of addition, and forgets them.
  virtual void OnDestroyCall();

  /// Runs an action on `object` through a new node, which is disposed with the component at the latest. Unless
  /// `is_loop` is set the action must be a finite-time one, and the node is disposed as soon as that has finished.
  std::shared_ptr<RQAction::CCNode> RunAction(Handle<SceneObject> object, std::shared_ptr<RQAction::CCAction> action,
                                              bool is_loop = false);
  /// The same with a node that can be faded and tinted.
  std::shared_ptr<RQAction::CCNodeRGBA> RunActionRGBA(Handle<SceneObject> object,
                                                      std::shared_ptr<RQAction::CCAction> action, bool is_loop = false);

  // Asset loads whose handle the component retains until it is destroyed; after that, `callback` is not called.

  std::shared_ptr<LoadedAsset> LoadObjectAssetToBehaviour(const std::string& bundle_path, const std::string& asset_name,
                                                          AssetLoadCallback<EngineObject> callback = nullptr);
  std::shared_ptr<LoadedAsset> LoadSpriteAssetToBehaviour(const std::string& bundle_path, const std::string& asset_name,
                                                          AssetLoadCallback<Sprite> callback = nullptr);
  std::shared_ptr<LoadedAsset> LoadSceneObjectAssetToBehaviour(const std::string& bundle_path,
                                                               const std::string& asset_name,
                                                               AssetLoadCallback<SceneObject> callback = nullptr);
  std::shared_ptr<LoadedAsset> LoadTextureAssetToBehaviour(const std::string& bundle_path,
                                                           const std::string& asset_name,
                                                           AssetLoadCallback<Texture2D> callback = nullptr);
  std::shared_ptr<LoadedAsset> LoadTextDataAssetToBehaviour(const std::string& bundle_path,
                                                            const std::string& asset_name,
                                                            AssetLoadCallback<TextData> callback = nullptr);
  std::shared_ptr<LoadedAsset> LoadMeshAssetToBehaviour(const std::string& bundle_path, const std::string& asset_name,
                                                        AssetLoadCallback<Mesh> callback = nullptr);

  /// The pop-up whose content has its root on this object; null when there is none, or it has been disposed.
  std::shared_ptr<PopLayout> GetPopLayout() const;
  /// Null when there is no current stage, or it is not an `RQStage`.
  static Handle<RQStage> getCurrentStage();

  /// The object's name, with "[Not Awake]", "[false]" or "[Destroyed]" unless the component is running.
  std::string ToString() const override;

 protected:
  void OnCreated() override;
  virtual void OnInit() {}
  void OnDestroyed() override;
  void OnDiscarded() override;

  /// The creation hook has run.
  bool Awaked() const { return awaked_; }

  // Look-ups below the component's own node, by the paths of `UIBindingHelper::Find`. Null when the node is missing.

  virtual Handle<Transform> BindTransform(std::string_view nodePath);
  virtual Handle<SceneObject> BindSceneObject(std::string_view nodePath);
  /// Adds the component when the node lacks it.
  virtual Handle<Component> BindComponent(const Type& type, std::string_view nodePath);

  template <class T>
  Handle<T> BindComponent(std::string_view nodePath) {
    return BindComponent(ClassOf<T>(), nodePath).template As<T>();
  }

 private:
  Multicast<void()> destroy_calls_;
  bool awaked_ = false;
  bool destroyed_ = false;
  bool is_init_ = false;
};

}  // namespace RQFrame
