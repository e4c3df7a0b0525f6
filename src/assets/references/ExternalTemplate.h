#pragma once

#include <memory>
#include <string>

#include "assets/ResourceUtil.h"
#include "assets/references/IPrebuildComponent.h"
#include "engine/scene/Scene.h"

namespace Engine {
class Canvas;
}

namespace RQFrame {

/// Stands in a template or a scene for another template: it loads that, and attaches a copy below itself. The copy gets
/// the script that is named after it, if there is one ("ChestBehaviour" for "Chest").
class ExternalTemplate : public Component, public IReleaseList, public IPrebuildComponent {
 public:
  enum class AttachMode : int32_t {
    Reset,  ///< at the origin; a rectangle fills this one
    Local,  ///< at `position` and `scale`
    World,  ///< the same, but keeping the rotation in the world, and the size that it would have under the root canvas
  };

  /// Wins over `AssetPathName`.
  Handle<SceneObject> directTemplate;
  /// "bundle path|asset name".
  std::string AssetPathName;
  /// 0 loads on creation, more than 0 as an expensive task, and less than 0 only on demand.
  int loadPriority = 0;

  /// Empty for the template's own.
  std::string instanceName;
  AttachMode attachMode = AttachMode::Reset;
  Vector3 position;
  Vector3 scale = Vector3::One();
  bool active = true;
  /// The copy's place among its siblings; negative for the last.
  int hierarchyLevel = -1;
  /// Gives the whole copy the layer of this object.
  bool applyLayer = false;

  // For the game; the framework reads neither.
  std::string param;
  bool weakness = false;

  /// `CheckInstance`, and then the copy; that is null while the template loads.
  Handle<SceneObject> instance();
  Handle<SceneObject> GetLoadedInstance() const { return instance_; }

  /// Makes a copy, unless there is one or one is on its way.
  void CheckInstance();
  void AddThisToQueue() { CheckInstance(); }
  /// Makes a further copy in any case.
  void LoadTemplate() { LoadRuntimeTemplate(); }
  /// There is no editor to preview it in.
  void LoadEditorTemplate() {}
  /// Destroys the copy inside the call.
  void DestroyTemplate() { Engine::DestroyNow(instance_); }

  /// Loads `AssetPathName` as a `T` that this component retains. Null when the path is malformed.
  template <class T>
  std::shared_ptr<LoadedAsset> LoadAsset(AssetLoadCallback<T> callback) {
    const auto parts = ResourceUtil::SplitPathAndName(AssetPathName);
    return parts.size() == 2 ? ResourceUtil::LoadAssetToReleaseList(parts[0], parts[1], callback, this) : nullptr;
  }

  static void ResetTransform(Handle<Transform> transform);
  static void FillRectLayout(Handle<RectTransform> rect);
  /// The root of the canvases at and above the object; null without one.
  static Handle<Canvas> GetRootCanvas(Handle<SceneObject> object);
  static Handle<Transform> GetRootTrans(Handle<SceneObject> object) { return object->GetTransform()->Root(); }
  static void SetLayerWithChildren(Handle<SceneObject> object, int layer);

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override { ExtendReleaseList::DisposeReleaseList(this); }
  void OnDiscarded() override { OnDestroyed(); }

 private:
  void LoadRuntimeTemplate();
  void OnTemplateLoaded(const std::shared_ptr<SceneObject>& original, const std::string& message);
  void InitInstance(Handle<SceneObject> copy);
  void Attach(Handle<SceneObject> copy) const;

  Handle<SceneObject> instance_;
  std::shared_ptr<LoadedAsset> pending_;  // until its callback comes
};

}  // namespace RQFrame
