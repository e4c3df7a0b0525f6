/*
 * Puts a copy of another template below this component. Creation, the start task and instance()
 * all go through CheckInstance, which loads only if there is no copy and no load under way. A
 * direct template is copied at once, while a named one is loaded first and copied in
 * OnTemplateLoaded. Both ways end in InitInstance, which names, places and layers the copy and
 * then adds its script.
 */
#include "assets/references/ExternalTemplate.h"

#include "base/reflection/Register.h"
#include "engine/content/Instantiate.h"
#include "engine/ui/canvas/Canvas.h"
#include "foundation/log/Log.h"
#include "foundation/scene/RQBehaviourClassTool.h"
#include "foundation/scene/SceneObjectUtils.h"
#include "foundation/system/SystemManager.h"

namespace RQFrame {
namespace {

constexpr std::string_view kCopyMark = "(Clone)";
constexpr char kLoadFailure[] = "weak external prefab load fail! ";

}  // namespace

RQ_ENUM(ExternalTemplate::AttachMode, Reset, Local, World);
RQ_CLASS(ExternalTemplate, Component)
    .Field("directTemplate", &ExternalTemplate::directTemplate)
    .Field("AssetPathName", &ExternalTemplate::AssetPathName)
    .Field("loadPriority", &ExternalTemplate::loadPriority)
    .Field("instanceName", &ExternalTemplate::instanceName)
    .Field("attachMode", &ExternalTemplate::attachMode)
    .Field("position", &ExternalTemplate::position)
    .Field("scale", &ExternalTemplate::scale)
    .Field("active", &ExternalTemplate::active)
    .Field("hierarchyLevel", &ExternalTemplate::hierarchyLevel)
    .Field("applyLayer", &ExternalTemplate::applyLayer)
    .Field("param", &ExternalTemplate::param)
    .Field("weakness", &ExternalTemplate::weakness);

void ExternalTemplate::OnCreated() {
  if (loadPriority == 0) CheckInstance();
}

void ExternalTemplate::OnStarted() {
  // At 0 OnCreated has already loaded, and below 0 the load waits until somebody asks for the
  // copy.
  if (loadPriority <= 0) return;
  SystemManager* system = SystemManager::Instance();
  if (!system) throw NullReferenceError("there is no system manager to run the load");
  system->PostExpensiveTask(this, "LoadExternal", Bind(this, &ExternalTemplate::CheckInstance));
}

Handle<SceneObject> ExternalTemplate::instance() {
  CheckInstance();
  return instance_;
}

// Once the copy has been destroyed, the next call makes another.
void ExternalTemplate::CheckInstance() {
  // A handle that has been disposed will never call back.
  const bool is_on_its_way = pending_ && pending_->isAlive;
  if (!instance_ && !is_on_its_way) LoadRuntimeTemplate();
}

void ExternalTemplate::LoadRuntimeTemplate() {
  if (directTemplate) return InitInstance(Instantiate(directTemplate));
  if (AssetPathName.empty()) return;
  // Checked here for the sake of the warning, since LoadAsset answers a malformed path with a
  // silent null.
  if (ResourceUtil::SplitPathAndName(AssetPathName).size() != 2) return Log::Warning(kLoadFailure + ToString());
  pending_ = LoadAsset<SceneObject>(Bind(this, &ExternalTemplate::OnTemplateLoaded));
}

void ExternalTemplate::OnTemplateLoaded(const std::shared_ptr<SceneObject>& original, const std::string& message) {
  // Cleared before the result is examined, so that CheckInstance can try again after a failure.
  pending_ = nullptr;
  if (!original) return Log::Error(Concat(kLoadFailure, ToString(), " path:", AssetPathName, " msg:", message));
  InitInstance(Instantiate(original));
}

void ExternalTemplate::InitInstance(Handle<SceneObject> copy) {
  // Only the newest copy is remembered. After LoadTemplate an earlier one stays in the scene, but
  // DestroyTemplate no longer reaches it.
  instance_ = copy;
  if (!copy) return;

  std::string name = instanceName.empty() ? copy->Name() : instanceName;
  // "Chest(Clone)" becomes "Chest". The script is chosen by the object's name, so this has to
  // happen before the last step; a mark at the end of instanceName is cut as well.
  if (name.ends_with(kCopyMark)) name.resize(name.size() - kCopyMark.size());
  copy->SetName(std::move(name));
  copy->SetActive(active);
  Attach(copy);
  if (applyLayer) SetLayerWithChildren(copy, GetSceneObject()->Layer());
  // The count includes the copy, which Attach has just added. With three children, level 1 makes
  // it the second, while level 5 leaves it where it is.
  if (hierarchyLevel >= 0 && GetTransform()->ChildCount() >= hierarchyLevel) {
    copy->GetTransform()->SetSiblingIndex(hierarchyLevel);
  }
  RQBehaviourClassTool::AddScriptBehaviourUIPanel(copy);
}

void ExternalTemplate::Attach(Handle<SceneObject> copy) const {
  const Handle<Transform> node = copy->GetTransform();
  // A rectangle first goes under the root canvas, or the topmost node without one, with its local
  // values kept. It thus takes its size and rotation from there, and the move below preserves them
  // in the world.
  if (attachMode == AttachMode::World && node->IsRect()) {
    const auto canvas = GetRootCanvas(GetSceneObject());
    node->SetParent(canvas ? canvas->GetTransform() : GetRootTrans(GetSceneObject()), Placement::KeepLocal);
  }
  node->SetParent(GetTransform(), attachMode == AttachMode::World ? Placement::KeepWorld : Placement::KeepLocal);

  // Reset also clears the rotation. The other modes leave it alone and set position and scale in
  // this node's space, even after a move that kept the world placement.
  if (attachMode == AttachMode::Reset) {
    ResetTransform(node);
    if (node->IsRect()) FillRectLayout(copy->GetRectTransform());
  } else {
    node->SetLocalPosition(position);
    node->SetLocalScale(scale);
  }
}

void ExternalTemplate::ResetTransform(Handle<Transform> transform) {
  transform->SetLocalPosition({});
  transform->SetLocalRotation({});
  transform->SetLocalScale(Vector3::One());
}

// Anchors at opposite corners with no offsets make the rectangle match its parent: under one of
// 300 by 200 it is 300 by 200 too, and it follows later changes of size.
void ExternalTemplate::FillRectLayout(Handle<RectTransform> rect) {
  rect->SetAnchorMin({});
  rect->SetAnchorMax(Vector2::One());
  rect->SetOffsets({}, {});
}

Handle<Canvas> ExternalTemplate::GetRootCanvas(Handle<SceneObject> object) {
  const auto nearest = Canvas::Of(object->GetTransform());
  return nearest ? nearest->RootCanvas() : nullptr;
}

void ExternalTemplate::SetLayerWithChildren(Handle<SceneObject> object, int layer) {
  SceneObjectUtils::SetLayerWithChildren(object, layer);
}

}  // namespace RQFrame
