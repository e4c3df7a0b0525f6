/*
 * Keeps one controller on the scene camera's parent in charge, and swaps it when a focus begins or
 * runs out. InitSceneCamera has to bind a camera first, since controllers are looked up on rig_
 * and added there. A focus disables the current controller, starts its own and raises
 * CamEnterMovingEvt. OnLateFrame then polls Activity, raises CamExitMovingEvt at the end and goes
 * back to the plain controller. A move from an asset first waits out its delay in a routine.
 */
#include "stage/camera/RQCameraManager.h"

#include "base/reflection/Register.h"
#include "engine/EngineLog.h"
#include "foundation/log/Log.h"
#include "foundation/routines/EngineRoutine.h"
#include "foundation/scene/TransformExtension.h"
#include "stage/camera/RQCamTargetFocusNoDir.h"
#include "stage/camera/RQCameraTargetFocus.h"
#include "ui/blur/BlurBackground.h"
#include "ui/popups/PopManager.h"

namespace RQFrame {
namespace {

// A quick focus runs for 0.15 + 1 + 0.3 = 1.45 seconds before its Activity turns false.
constexpr float kQuickEnterSeconds = 0.15f;
constexpr float kQuickHoldSeconds = 1.0f;
constexpr float kQuickExitSeconds = 0.3f;

}  // namespace

RQ_CLASS(RQCameraManager, ServiceBehaviour, IService)
    .Field("UICamera", &RQCameraManager::UICamera)
    .Property("CameraController", &RQCameraManager::CameraController);

RQCameraManager* Services::getCameraManager() { return GetService<RQCameraManager>(); }

Steps RQCameraManager::BindService() {
  Services::AddService<RQCameraManager>(this);
  co_return;
}

template <class T>
Handle<T> RQCameraManager::GetCameraController() {
  if (!rig_) return nullptr;
  Handle<T> last;
  for (const auto& controller : rig_->GetComponents<T>()) {
    // The exact comparison keeps a focus controller from being taken for the plain
    // RQCameraController it derives from.
    if (controller->GetClass() == ClassOf<T>()) last = controller;
  }
  return last ? last : rig_->GetSceneObject()->AddComponent<T>();
}

void RQCameraManager::InitSceneCamera(Handle<SceneObject> camParent) {
  const auto camera = camParent ? camParent->GetComponentInChildren<Camera>() : nullptr;
  // A camera without a parent is refused too, because the parent is what carries the controllers
  // and gets moved.
  if (!camera || !camera->GetTransform()->Parent()) {
    Log::Error("can not find scene camera");
    return;
  }
  UICamera = camera;
  rig_ = camera->GetTransform()->Parent();
  current_controller_ = TransformExtension::GetOrAddComponent<RQCameraController>(rig_);
  for (const auto& stack : {PopManager::OfSystem(), PopManager::OfCurrentStage()}) {
    if (stack && stack->blur) stack->blur->targetCameraObj = camera->GetSceneObject();
  }
}

void RQCameraManager::CameraFocusTarget(Handle<Transform> target, float distance) {
  // Tested before the current controller is disabled, so a call without a target does not disturb
  // a running move.
  if (!target) throw ArgumentNullError("target");
  DisableCurrentController();
  const auto slide = GetCameraController<RQCamTargetFocusNoDir>();
  if (!slide) return;
  slide->StartCameraFocus(target, distance, kQuickEnterSeconds, kQuickExitSeconds, kQuickHoldSeconds);
  current_controller_ = slide;
  CallEachGuarded(CamEnterMovingEvt);
}

void RQCameraManager::CameraFocusTarget(std::shared_ptr<RQCameraParams> camParams, Handle<Transform> target) {
  if (!camParams) throw ArgumentNullError("camParams");
  // Only the wait and the start count as busy. Once the move has begun the routine is finished,
  // and a further focus may take over from it.
  if (delayed_focus_ && !delayed_focus_->IsFinished()) {
    Log::Error("has camera controller acitivty");
    return;
  }
  delayed_focus_ = EngineRoutine::StartRoutine(this, FocusAfterDelay(std::move(camParams), target));
}

Steps RQCameraManager::FocusAfterDelay(std::shared_ptr<RQCameraParams> camParams, Handle<Transform> target) {
  co_yield Routine::WaitSeconds(camParams->delay);
  // A routine that throws never counts as finished, and would keep every later focus out.
  if (target) Guarded([&] { DoCameraFocusTarget(*camParams, target); });
}

void RQCameraManager::DoCameraFocusTarget(const RQCameraParams& camParams, Handle<Transform> target) {
  DisableCurrentController();
  const auto focus = ControllerFor(camParams.camCtrl);
  current_controller_ = focus;
  if (!focus) return;
  focus->StartCameraFocus(camParams, target);
  CallEachGuarded(CamEnterMovingEvt);
}

Handle<RQCameraFocusController> RQCameraManager::ControllerFor(ECameraCtrlType type) {
  switch (type) {
    case ECameraCtrlType::ECam_Focus:
      return GetCameraController<RQCameraTargetFocus>();
    case ECameraCtrlType::ECam_FocusNoDir:
      return GetCameraController<RQCamTargetFocusNoDir>();
  }
  return nullptr;
}

void RQCameraManager::DisableCurrentController() {
  if (current_controller_) current_controller_->SetEnabled(false);
}

void RQCameraManager::OnLateFrame() {
  // A plain RQCameraController reports true throughout, so only a focus that has run out gets past
  // this test.
  if (!current_controller_ || current_controller_->Activity()) return;
  // Disabled before the listeners are called; done afterwards, this would switch off a move that
  // one of them had just begun.
  DisableCurrentController();
  CallEachGuarded(CamExitMovingEvt);
  // A listener may have begun the next move, which must stay current to be ended in its turn.
  const bool moves_again = current_controller_ && current_controller_->Activity();
  if (!moves_again) current_controller_ = GetCameraController<RQCameraController>();
}

}  // namespace RQFrame
