#include "stage/BaseStage.h"

#include "base/reflection/Register.h"
#include "engine/EngineLog.h"
#include "engine/loop/Time.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/PhysicsRaycaster.h"
#include "foundation/log/Log.h"
#include "foundation/scene/SceneObjectUtils.h"
#include "foundation/scene/TransformExtension.h"
#include "stage/camera/RQCameraManager.h"
#include "stage/covering/StageHideHelper.h"
#include "stage/runner/StageRunner.h"
#include "ui/hits/Raycasters.h"
#include "ui/holders/BattleWorldObject.h"

namespace RQFrame {
namespace {

/// Null while no camera is bound.
Handle<RQCameraController> CurrentCameraController() {
  const auto* cameras = Services::getCameraManager();
  return cameras ? cameras->CameraController() : nullptr;
}

void GiveCamera(Handle<Transform> node, const std::string& name, Handle<Camera> camera) {
  if (!node) return EngineLog::Error(name + " is null, Maybe BaseStage.Initialize is not run");
  if (const auto canvas = node->GetComponent<Canvas>()) canvas->SetWorldCamera(camera);
}

void SetEnabledIfAny(Handle<Component> component, bool enabled) {
  if (component) component->SetEnabled(enabled);
}

int64_t WholeMilliseconds(double seconds) { return static_cast<int64_t>(seconds * 1000.0); }

}  // namespace

RQ_CLASS(BaseStage, UIPanel, IStage)
    .Field("stageName", &BaseStage::stageName)
    .Field("StageScene", &BaseStage::StageScene)
    .Field("UIList", &BaseStage::UIList)
    .Field("PopList", &BaseStage::PopList)
    .Property("Loaded", &BaseStage::Loaded)
    .Property("UnloadDelay", &BaseStage::UnloadDelay);

void BaseStage::Initialize() {
  UIList = GetTransform()->Find("UIList");
  PopList = GetTransform()->Find("PopList");
  StageScene = GetTransform()->Find("StageScene");
  if (!UIList || !PopList || !StageScene) CompleteChildren();

  if (!PanelMgr) PanelMgr = New<PanelManager>();
  PanelMgr->Initialize(UIList);
  if (!HideHelper) HideHelper = New<StageHideHelper>(this);
  if (!PopMgr) PopMgr = New<PopManager>(HideHelper);
  PopMgr->Initialize(PopList);
}

void BaseStage::CompleteChildren() {
  auto* runner = Cast<StageRunner>(Services::GetSceneRanner());
  if (!runner) return;
  const auto spare = runner->CreateStageObject();
  const auto complete = [&](Handle<Transform>& node, std::string_view name) {
    if (node) return;
    node = spare->GetTransform()->Find(name);
    if (!node) return;
    node->SetParent(GetTransform());
    if (const auto rect = node->GetRectTransform(); rect && &node != &StageScene) {
      TransformExtension::AnchorToCorners(rect);
    } else {
      SceneObjectUtils::ResetTransform(node);
    }
  };
  complete(UIList, "UIList");
  complete(PopList, "PopList");
  complete(StageScene, "StageScene");
  Destroy(spare);
}

Steps BaseStage::LoadStage() {
  const double start = Time::RealNow();
  if (auto* assets = Services::GetAssetService()) assets->SetLoadConcurrency(true);
  Initialize();
  InitCameraCanvas();
  co_yield buildWorld();
  const double world_end = Time::RealNow();
  co_yield WaitForEndOfFrame();
  co_yield buildUI();
  is_loaded_ = true;

  const double end = Time::RealNow();
  Log::InfoToFile(
      Format("[BaseStage] LoadStage cost:{0}ms[buildWorld:{1}ms buildUI:{2}ms] at:{3} this.StageLoaded={4} {5}",
             WholeMilliseconds(end - start), WholeMilliseconds(world_end - start), WholeMilliseconds(end - world_end),
             stageName, Loaded(), Name()));
}

void BaseStage::InitCameraCanvas() {
  auto* cameras = Services::getCameraManager();
  if (const auto world = BattleWorldObject::Instance; world && cameras) cameras->InitSceneCamera(world->WorldRoot);
  const auto controller = CurrentCameraController();
  if (!controller) return;
  GiveCamera(UIList, "UIList", controller->Cam());
  GiveCamera(PopList, "PopList", controller->Cam());
}

void BaseStage::setEventEnable(bool enable) {
  const auto canvases = GetComponentsInChildren<Canvas>(Inactive::Include);
  if (const auto controller = CurrentCameraController(); controller && controller->Cam()) {
    SetEnabledIfAny(controller->Cam()->GetComponent<PhysicsRaycaster>(), enable);
  }
  for (const auto& canvas : canvases) {
    if (canvas) SetEnabledIfAny(canvas->GetComponent<RQGraphicRaycaster>(), enable);
  }
}

void BaseStage::Release() {
  services_.Clear();
  ExtendReleaseList::DisposeReleaseList(this);
  if (auto* assets = Services::GetAssetService()) assets->UnloadUnusedLoadedAsset();
}

void BaseStage::OnDestroyed() {
  if (PopMgr) {
    PopMgr->NotifyAddPopLayout = PopMgr->NotifyRemovePopLayout = nullptr;
    PopMgr->RemoveAllDialog();
  }
  if (const auto helper = std::exchange(HideHelper, nullptr)) helper->Clear();
  UIPanel::OnDestroyed();
  services_.Clear();  // the stage may be among them, and need not have been released
}

PanelManager& BaseStage::Panels() const {
  if (!PanelMgr) throw InvalidOperationError("the stage has not been initialised");
  return *PanelMgr;
}

std::shared_ptr<PopLayout> BaseStage::ShowDialog(const Type& panelClass, const PanelManager::Descriptor& panelDesc,
                                                 bool mode, bool isNeedBlur, bool isNeedAlpha, bool hideWhenNewDialog) {
  const auto popup = New<PopLayout>(mode, false);
  if (const auto panel = popup->setContent(panelClass, panelDesc, PopMgr)) {
    panel->DisposeNotify = BindWeak(popup, &PopLayout::Dispose);
  }
  popup->IsAlphaMask = isNeedAlpha;
  popup->IsBlurBackGround = isNeedBlur;
  popup->HideWhenNewDialog = hideWhenNewDialog;
  popup->show(PopMgr);
  return popup;
}

void BaseStage::releaseAssetFromStage(const std::shared_ptr<LoadedAsset>& loadAsset) {
  if (loadAsset) ExtendReleaseList::removeFromReleaseListAndRelease(this, loadAsset);
}

void BaseStage::ReleaseBundleFromStage(const std::string& bundlePath) {
  if (auto* assets = Services::GetAssetService()) assets->UnloadResBundle(bundlePath);
}

void BaseStage::HideByCanvasGroup(Handle<SceneObject> object) {
  if (object) SceneObjectExtension::GetOrAddComponent<CanvasGroup>(object)->SetAlpha(0.0f);
}

void BaseStage::ShowByCanvasGroup(Handle<SceneObject> object) {
  if (object) Engine::DestroyNow(object->GetComponent<CanvasGroup>());
}

}  // namespace RQFrame
