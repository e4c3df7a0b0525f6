/*
 * Binds a camera service to a small world and follows the rig above the camera while focuses
 * start, wait, slide and end. The listeners of the fixture collect enter and exit events as text,
 * so one string shows their order and number. A focus takes the place of the resting controller
 * and gives way to it again when the rig is home. Further tests take away the target or the world
 * in the middle, or start the next focus from an event.
 */
#include "base/reflection/Type.h"
#include "stage/camera/RQCamTargetFocusNoDir.h"
#include "stage/camera/RQCameraManager.h"
#include "stage/camera/RQCameraTargetFocus.h"
#include "support/Content.h"
#include "support/LogCapture.h"
#include "support/Near.h"
#include "support/systems/TestSystem.h"

namespace RQFrame {
namespace {

using namespace Testing;

constexpr Vector3 kHome{0, 5, -10};
/// The target, raised by 1, seen from 2 away along the camera's own direction.
constexpr Vector3 kAtTarget{4, 1, -2};

class CameraServiceTest : public testing::Test {
 protected:
  CameraServiceTest() {
    service_->CamEnterMovingEvt += [this] { events_ += "enter "; };
    service_->CamExitMovingEvt += [this] { events_ += "exit "; };
  }

  static Handle<SceneObject> NewWorld() {
    return InstantiateJson(R"({"children": {
      "Rig": {"position": [0, 5, -10], "children": {"Eye": {"Camera": {}}}},
      "Hero": {"position": [4, 0, 0], "rotation": [0, 90, 0]}}})");
  }

  // By default the rig enters for 1 second, lives for 2 and leaves in half a second, looking from
  // 2 away.
  static std::shared_ptr<RQCameraParams> Params(ECameraCtrlType type, float delay = 0) {
    auto params = New<RQCameraParams>();
    params->camCtrl = type;
    params->delay = delay;
    params->distance = 2;
    params->lifeTime = 2;
    params->enterTime = 1;
    params->exitTime = 0.5f;
    return params;
  }

  // Compares the exact class, since a running focus uses a different controller. A controller must
  // exist when this is called.
  bool IsAtRest() const { return service_->CameraController()->GetClass() == ClassOf<RQCameraController>(); }

  TestSystem system_;
  // The service needs the system above it, and the rig and the hero are looked up in the world, so
  // these fields must keep their order.
  Handle<RQCameraManager> service_ = system_.AddService<RQCameraManager>();
  Handle<SceneObject> world_ = NewWorld();
  Handle<Transform> rig_ = world_->GetTransform()->Find("Rig");
  Handle<Transform> hero_ = world_->GetTransform()->Find("Hero");
  std::string events_;
  LogCapture log_;
};

TEST_F(CameraServiceTest, BindsTheCameraAndKeepsItWhenAWorldHasNone) {
  EXPECT_EQ(Services::getCameraManager(), service_.Get());
  // Both kinds of focus are asked for before a camera is bound, and must pass without a controller
  // or an event.
  service_->CameraFocusTarget(hero_, 2);
  service_->CameraFocusTarget(Params(ECameraCtrlType::ECam_Focus), hero_);
  RunFrames(2);
  EXPECT_FALSE(service_->CameraController());
  EXPECT_EQ(events_, "");

  service_->InitSceneCamera(world_);
  const auto camera = rig_->GetComponentInChildren<Camera>();
  EXPECT_TRUE(camera->Orthographic);
  EXPECT_EQ(camera->OrthographicSize, 1);

  // The hero has no camera below it, and the spawned camera has no parent that could serve as a
  // rig. Both calls log an error and leave the earlier binding alone.
  service_->InitSceneCamera(hero_->GetSceneObject());
  service_->InitSceneCamera(Spawn<Camera>("Without a parent")->GetSceneObject());
  EXPECT_EQ(log_.Count("can not find scene camera"), 2);
  EXPECT_EQ(service_->UICamera, camera);
  EXPECT_EQ(service_->CameraController()->Cam(), camera);
  // The controller sits on the camera's parent, so it is the rig that moves and not the camera.
  EXPECT_EQ(service_->CameraController()->GetTransform(), rig_);
}

TEST_F(CameraServiceTest, AnImmediateFocusSlidesThereAndBackAndRaisesEachEventOnce) {
  service_->InitSceneCamera(world_);
  for (int visit = 0; visit < 2; ++visit) {
    // Cleared so that the second visit has to raise its own single pair of events.
    events_.clear();
    service_->CameraFocusTarget(hero_, 2);
    RunFrames(1, 0.075);
    // After 0.075 seconds the rig is halfway, at (2, 3, -6). After 16 such frames it stands at the
    // target, and 0.1 seconds later it is halfway back.
    EXPECT_TRUE(Near(rig_->Position(), (kHome + kAtTarget) / 2));
    RunFrames(15, 0.075);
    EXPECT_TRUE(Near(rig_->Position(), kAtTarget));
    RunFrames(1, 0.1);
    EXPECT_TRUE(Near(rig_->Position(), (kHome + kAtTarget) / 2));
    EXPECT_EQ(events_, "enter ");

    RunSeconds(1);
    EXPECT_EQ(rig_->Position(), kHome);
    EXPECT_EQ(events_, "enter exit ");
    EXPECT_TRUE(IsAtRest());
  }
  // One is the resting controller, the other the focus. The second visit reused the component
  // instead of adding another.
  EXPECT_EQ(rig_->GetComponents<RQCameraController>().size(), 2u);
}

TEST_F(CameraServiceTest, ASlideEndsAtHomeEvenWhenAFrameSkipsTheWayBack) {
  service_->InitSceneCamera(world_);
  service_->CameraFocusTarget(hero_, 2);
  RunSeconds(0.5);
  // A single frame of 5 seconds passes over the whole return. The rig must still land exactly at
  // home, and the exit event must not be lost.
  RunFrames(1, 5);
  EXPECT_EQ(rig_->Position(), kHome);
  EXPECT_EQ(events_, "enter exit ");
}

TEST_F(CameraServiceTest, ADelayedFocusJumpsBeforeTheTargetAndKeepsOthersOutMeanwhile) {
  service_->InitSceneCamera(world_);
  const auto params = Params(ECameraCtrlType::ECam_Focus, 1);
  params->xAngle = -30;
  params->yAngle = 90;
  service_->CameraFocusTarget(params, hero_);
  // The first focus is still in its delay, but it already occupies the camera, so this one is
  // refused with a log line.
  service_->CameraFocusTarget(Params(ECameraCtrlType::ECam_FocusNoDir), hero_);
  EXPECT_EQ(log_.Count("has camera controller acitivty"), 1);
  RunSeconds(0.9);
  EXPECT_EQ(events_, "");

  // At 2.9 seconds the delay of 1 is over and the life of 2 nearly so. Looking down by 30 degrees
  // from 2 away puts the rig 2 sin 30 = 1 above the raised target, at height 2, and 2 cos 30 = √3
  // back.
  RunSeconds(2);
  EXPECT_TRUE(Near(rig_->Position(), {4, 2, -std::sqrt(3.0f)}));
  EXPECT_TRUE(Near(rig_->Rotation(), Quaternion::Euler(30, 0, 0), 0.1f));
  // At 3.15 seconds the focus has just ended, and position and rotation are already restored
  // without a slide.
  RunSeconds(0.25);
  EXPECT_EQ(rig_->Position(), kHome);
  EXPECT_TRUE(Near(rig_->Rotation(), {}));
  EXPECT_EQ(events_, "enter exit ");
  EXPECT_TRUE(IsAtRest());
}

TEST_F(CameraServiceTest, SurvivesALostTargetAnUnknownKindAndALostWorld) {
  service_->InitSceneCamera(world_);
  const auto passer_by = SceneObject::Create();
  service_->CameraFocusTarget(Params(ECameraCtrlType::ECam_Focus, 0.1f), passer_by->GetTransform());
  // The target vanishes during the delay. The focus must be given up, with the resting controller
  // back in charge.
  DestroyNow(passer_by);
  RunSeconds(0.5);
  EXPECT_TRUE(IsAtRest());

  // A kind without a controller leaves the service with none, yet the next focus must still work.
  service_->CameraFocusTarget(Params(static_cast<ECameraCtrlType>(7)), hero_);
  RunFrames(2);
  EXPECT_FALSE(service_->CameraController());

  service_->CameraFocusTarget(Params(ECameraCtrlType::ECam_FocusNoDir), hero_);
  RunSeconds(1.5);
  EXPECT_TRUE(Near(rig_->Position(), kAtTarget));
  // The world goes while the rig is at the target. The controller goes with it, so no exit event
  // follows.
  DestroyNow(world_);
  RunSeconds(3);
  EXPECT_FALSE(service_->CameraController());
  EXPECT_EQ(events_, "enter ");
}

TEST_F(CameraServiceTest, AListenerMayChainTheNextFocus) {
  service_->InitSceneCamera(world_);
  // This listener was added after the fixture's, so "exit " is already in the text when it
  // compares. The comparison holds once, which stops the chain after the second focus.
  service_->CamExitMovingEvt += [this] {
    if (events_ == "enter exit ") service_->CameraFocusTarget(hero_, 2);
  };
  service_->CameraFocusTarget(hero_, 2);
  RunSeconds(4);
  EXPECT_EQ(events_, "enter exit enter exit ");
  EXPECT_TRUE(IsAtRest());
}

TEST_F(CameraServiceTest, ATemplatesFocusStartsByItselfOnlyWithATargetAndParameters) {
  const auto rig_with = [](const std::string& members) {
    return InstantiateJson(R"({"children": {"Hero": {"position": [4, 0, 0]}, "Rig": {"position": [0, 5, -10],
                               "children": {"Eye": {"Camera": {}}}, "RQCamTargetFocusNoDir": )" +
                           members + "}}}")
        ->GetTransform()
        ->Find("Rig");
  };
  // This one names a target but no parameters, so it must stay at home. The other has both and has
  // arrived after half a second.
  const auto idle = rig_with(R"({"FocusTransform": "../Hero"})");
  const auto started = rig_with(R"({"FocusTransform": "../Hero",
                                    "cameraCtrlParams": {"distance": 2, "enterTime": 0.1, "lifeTime": 5}})");
  RunSeconds(0.5);
  EXPECT_EQ(idle->Position(), kHome);
  EXPECT_TRUE(Near(started->Position(), kAtTarget));
}

}  // namespace
}  // namespace RQFrame
