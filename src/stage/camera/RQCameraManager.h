#pragma once

#include "foundation/routines/Routine.h"
#include "foundation/services/ServiceBehaviour.h"
#include "stage/camera/RQCameraController.h"

namespace RQFrame {

/// The camera service: it binds the scene camera of the current world, keeps one of its controllers current, and runs
/// timed focus moves. Found with `Services::getCameraManager()`. Main thread only.
///
/// While no camera is bound, a focus does nothing.
class RQCameraManager : public ServiceBehaviour, public IService {
 public:
  /// The scene camera.
  Handle<Camera> UICamera;
  Multicast<void()> CamEnterMovingEvt;
  /// Raised when the current controller's move has run out.
  Multicast<void()> CamExitMovingEvt;

  Steps BindService() override;

  /// Tests false before a camera is bound, and after its world has gone.
  Handle<RQCameraController> CameraController() const { return current_controller_; }

  /// Binds the first camera at or below `camParent`; its parent carries the controllers. Without such a camera: an
  /// error line, and the earlier binding stays.
  void InitSceneCamera(Handle<SceneObject> camParent);

  /// Slides to the target now, holds for a second and slides back. `ArgumentNullError` without a target.
  void CameraFocusTarget(Handle<Transform> target, float distance);
  /// Starts the move after its delay, if the target is still there. While another one waits: an error line and nothing
  /// else.
  void CameraFocusTarget(std::shared_ptr<RQCameraParams> camParams, Handle<Transform> target);

 protected:
  void OnLateFrame() override;

 private:
  Steps FocusAfterDelay(std::shared_ptr<RQCameraParams> camParams, Handle<Transform> target);
  void DoCameraFocusTarget(const RQCameraParams& camParams, Handle<Transform> target);
  Handle<RQCameraFocusController> ControllerFor(ECameraCtrlType type);
  void DisableCurrentController();

  /// The last controller of exactly that class, added when there is none; null while no camera is bound.
  template <class T>
  Handle<T> GetCameraController();

  Handle<RQCameraController> current_controller_;
  Handle<Transform> rig_;
  std::shared_ptr<Routine> delayed_focus_;
};

}  // namespace RQFrame
