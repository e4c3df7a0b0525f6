/*
 * Drives the stage runner through requests, loads, scene changes, saved stages and transitions,
 * and checks the order of events and what remains afterwards. Small stage classes write their life
 * cycle into a shared list, hold a load open or throw in the middle of one. The fixture starts
 * without a stage; tests ask for stages by name and run frames until the wanted one is current and
 * loaded. Later tests turn to what a stage owns: assets, services, dialogs and its child objects.
 */
#include <gmock/gmock.h>

#include "base/reflection/Register.h"
#include "engine/content/TextData.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/PhysicsRaycaster.h"
#include "stage/camera/RQCameraManager.h"
#include "stage/runner/SceneLoader.h"
#include "support/LogCapture.h"
#include "support/media/Pixels.h"
#include "support/systems/TestUI.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::IsEmpty;
using enum STAGE_STEP;

// The scene has a camera at the origin and a cube 5 in front of it. The other bundle holds a red
// button that fills the screen and a text asset used for counting references.
const Files kContent = {
    {"bundles/scene/c/c.scene.json", R"({"children": {"World": {
  "BattleWorldObject": {"WorldRoot": "."},
  "children": {
    "Rig": {"children": {"Eye": {"Camera": {}, "PhysicsRaycaster": {}}}},
    "Rock": {
      "position": [0, 0, 5], "MeshHolder": {"SharedMesh": "@engine/Cube"},
      "MeshRenderer": {"SharedMaterials": ["@engine/Materials/Lit"]}
    }
  }
}}})"},
    {"bundles/screen.quab/Red.template.json", R"({"anchor": "fill", "Image": {"Color": "#ff0000"}, "Button": {}})"},
    {"bundles/screen.quab/Notes.txt", "hello"}};
constexpr char kRedScreen[] = "screen.quab|Red";

// Stages and callbacks of a test write to this one list in the order in which they run. TakeEvents
// empties it, so a later check sees just what came since.
std::vector<std::string> events;

std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

/// Notes what is done to it, and holds one asset.
class NotingStage : public BaseStage {
 public:
  void Enter() override { Note("enter"); }
  void Leave() override { Note("leave"); }
  void Release() override {
    Note("release");
    BaseStage::Release();
  }
  // The load is put on the waiting list before the wait begins, so the world counts as built only
  // when the asset has arrived.
  Steps buildWorld() override {
    Note("world");
    addToLoadingWaitList(LoadAssetToStage<TextData>("screen.quab", "Notes", nullptr));
    co_yield WaitForLoadingOver(0);
  }

 protected:
  void OnDestroyed() override {
    Note("destroy");
    BaseStage::OnDestroyed();
  }

 private:
  void Note(const std::string& event) { events.push_back(stageName + " " + event); }
};

/// Names its screen as late as it may, and loads until it is let go.
class HeldStage : public RQStage {
 public:
  bool IsHeld = true;

  // The base class builds the screen first. The stage thus has a complete panel while it still
  // counts as loading, which is the state the visibility test looks at.
  Steps buildUI() override {
    co_yield RQStage::buildUI();
    while (IsHeld) co_yield nullptr;
  }

 protected:
  void OnStarted() override { SetPanelAsset(kRedScreen); }
};

class FaultyStage : public BaseStage {
 public:
  Steps buildUI() override {
    // The yield moves the throw to a later resumption, so the load fails midway and not at its
    // first step.
    co_yield nullptr;
    throw Error("the stage is faulty");
  }
};

// Stays unprepared until a test says otherwise, and claims one second for its show animation, so
// both waits can be observed separately.
class HeldTransition : public Transition {
 public:
  bool IsPrepared() const override { return is_prepared_; }
  void SetIsPrepared(bool prepared) override { is_prepared_ = prepared; }
  float ShowAnimTime() const override { return 1.0f; }

 private:
  bool is_prepared_ = false;
};

class Score : public Object, public IService {};

RQ_CLASS(NotingStage, BaseStage);
RQ_CLASS(HeldStage, RQStage);
RQ_CLASS(FaultyStage, BaseStage);

class Stages : public testing::Test {
 protected:
  // Only "C" asks for a scene. The callback writes the object's name, "[Stage]A", whereas the
  // stage's own notes use the plain stage name, "A".
  void Request(const std::string& name) {
    SystemManager::showStage<NotingStage>(
        name, name == "C", [](Handle<IStage> stage) { events.push_back(stage.As<BaseStage>()->Name() + " added"); });
  }

  /// Queued loads leave quiet frames between them.
  void AwaitStage(const std::string& name) {
    ASSERT_TRUE(RunUntil([&] { return SystemManager::GetStageName() == name && ui_.Stage()->Loaded(); }, 0.0));
  }

  TestUI ui_{kContent, TestUI::Start::WithoutStage};
  Handle<StageRunner> runner_ = ui_.Runner();
  IAssetService& assets_ = *Services::GetAssetService();
};

TEST_F(Stages, ThreeRequestsOfOneFrameAreServedInTurnAndGiveBackTheirHandles) {
  // The test takes its own reference to the asset, so the count can still be read after the stages
  // have let go of theirs.
  const auto notes = assets_.LoadAsset<TextData>("screen.quab", "Notes", nullptr, false);
  ExtendRefCount::Retain(notes);
  const auto note = [](const std::string& event) {
    return [event](Handle<IStage> stage) { events.push_back(stage.As<BaseStage>()->stageName + event); };
  };
  runner_->StageEnterCallBack = note(" entered");
  runner_->StageLeaveCallBack = note(" leaving");
  runner_->StageBegunLoadCallback = [](const Type&, const std::string& name) { events.push_back(name + " begun"); };
  Services::GetService<ISceneLoad>()->SceneLoadEndHandler += [](Object&, const RQEventArgs&) {
    events.push_back(SystemManager::GetStage() ? "scene, with a stage" : "scene");
  };
  EXPECT_EQ(SystemManager::GetStageName(), std::nullopt);
  const LogCapture log;

  // All three requests are made before a frame runs, yet A and B are entered in full before they
  // leave. Without a scene, the old stage is released after the new world is built: "B world",
  // then "A release". With one, B is destroyed before the scene loads, so the handler finds no
  // stage and writes plain "scene".
  for (const auto* name : {"A", "B", "C"}) Request(name);
  AwaitStage("C");
  EXPECT_THAT(TakeEvents(), ElementsAre("A begun", "[Stage]A added", "A world", "A enter", "A entered",  //
                                        "A leaving", "A leave", "B begun", "[Stage]B added", "B world", "A release",
                                        "A destroy", "B enter", "B entered",  //
                                        "B leaving", "B leave", "C begun", "B release", "B destroy", "scene",
                                        "[Stage]C added", "C world", "C enter", "C entered"));
  EXPECT_FALSE(SceneObject::Find("[Stage]B"));
  EXPECT_FALSE(RQBehaviour::getCurrentStage());
  // With the cache cleared, the count of 2 is the test's reference plus that of stage C. A and B
  // have given theirs back, and releasing C leaves 1.
  assets_.ClearCacheAssets();
  EXPECT_EQ(notes->RefCount, 2);
  runner_->ReleaseGameStage();
  EXPECT_EQ(notes->RefCount, 1);

  EXPECT_TRUE(log.Contains("[SystemManager] showStage stageType:NotingStage sceneName:C needLoadScene:True"));
  EXPECT_TRUE(log.Contains("[Stage]C is shown"));
  EXPECT_EQ(log.Count("[StageRunner] Scene load end"), 1);
  EXPECT_TRUE(
      log.Contains("[BaseStage] LoadStage cost:0ms[buildWorld:0ms buildUI:0ms] at:A this.StageLoaded=True [Stage]A"));
}

TEST_F(Stages, OneIsInvisibleAndDeafUntilItHasLoaded) {
  const auto stage = ui_.ShowStage<HeldStage>("Held");
  // The panel itself is ready here; it is the stage's unfinished load that keeps it black and deaf
  // to taps.
  ASSERT_TRUE(stage->panelRoot->UILoaded);
  int clicks = 0;
  stage->panelRoot->GetComponentInChildren<Button>()->Clicked += [&] { ++clicks; };
  Tap(Vector2{50, 50});
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(Shows(DrawFrame(), 50, 50, Color::Black()));

  stage->IsHeld = false;
  RunFrames();
  EXPECT_TRUE(Shows(DrawFrame(), 50, 50, Color::Red()));
  Tap(Vector2{50, 50});
  EXPECT_EQ(clicks, 1);

  // The next stage is held in its load. Meanwhile the old screen is still drawn, but a tap on it
  // no longer counts.
  ui_.ShowStage<HeldStage>("Next");
  Tap(Vector2{50, 50});
  EXPECT_EQ(clicks, 1);
  EXPECT_GT(DrawFrame().At(50, 50).r, 200);
}

TEST_F(Stages, AWorldsCameraDrawsTheCanvasesOverTheWorldAndIsSwitchedWithThem) {
  Request("C");
  AwaitStage("C");
  const auto eye = SceneObject::Find("Eye")->GetComponent<Camera>();
  EXPECT_EQ(ui_.Stage()->UIList->GetComponent<Canvas>()->WorldCamera(), eye);
  EXPECT_EQ(ui_.Stage()->PopList->GetComponent<Canvas>()->WorldCamera(), eye);
  // No panel is open yet, so what is drawn at this point is the cube in front of the camera. The
  // red panel added next has to cover it.
  EXPECT_FALSE(Shows(DrawFrame(), 667, 375, Color::Black()));
  ui_.Stage()->AddPanel<UIPanel>(PanelDescriptor::Parse(kRedScreen));
  ui_.Settle();
  EXPECT_TRUE(Shows(DrawFrame(), 667, 375, Color::Red()));

  // An inactive canvas is added because the switch must reach raycasters on inactive objects as
  // well as the one on the world's camera.
  const auto inactive =
      InstantiateJson(R"({"active": false, "Canvas": {}, "RQGraphicRaycaster": {}})", ui_.Stage()->UIList);
  for (const bool enable : {false, true}) {
    ui_.Stage()->setEventEnable(enable);
    EXPECT_EQ(eye->GetComponent<PhysicsRaycaster>()->Enabled(), enable);
    EXPECT_EQ(inactive->GetComponent<Raycaster>()->Enabled(), enable);
  }
}

TEST_F(Stages, ASavedStageLoadsItsSceneAgainOnlyAfterAnotherScene) {
  const LogCapture log;
  // Without a current stage, saving and restoring just log an error each.
  runner_->PushStage();
  runner_->PopStage();
  EXPECT_THAT(log.Lines(), ElementsAre(ContainsRegex("can not push stage, current stage null...! "),
                                       ContainsRegex(" pop stage error, stage stack empty. ")));
  const auto scene_loads_after = [&](const std::string& stage) {
    AwaitStage(stage);
    return log.Count("Scene load end");
  };
  // C's scene is loaded once. A asks for none, so that scene is still the last one loaded when C
  // is restored, and the count stays at 1.
  Request("C");
  runner_->PushStage();
  Request("A");
  EXPECT_EQ(scene_loads_after("A"), 1);
  runner_->PopStage();
  EXPECT_EQ(scene_loads_after("C"), 1);

  // This time C is requested again after the save, which loads its scene a second time. The saved
  // C is now older than that load, so restoring it makes a third.
  runner_->PushStage();
  Request("C");
  Request("A");
  EXPECT_EQ(scene_loads_after("A"), 2);
  runner_->PopStage();
  EXPECT_EQ(scene_loads_after("C"), 3);

  runner_->PushStage();
  // Dropping the saved stage makes the next PopStage fail like the one at the start, hence two
  // messages in total.
  runner_->ClearSavedStage();
  runner_->PopStage();
  EXPECT_EQ(log.Count("stage stack empty"), 2);
}

TEST_F(Stages, AFaultyLoadNeitherBlocksTheNextNorLeavesAStageBehind) {
  const auto first = ui_.ShowStage<NotingStage>("A");
  TakeEvents();
  // A type that is no stage and an abstract one are refused at the call itself, before the current
  // stage is told to leave; that is why no events are expected.
  EXPECT_THROW(SystemManager::showStage<UIPanel>("Panel", false), ArgumentError);
  EXPECT_THROW(SystemManager::showStage<BaseStage>("Abstract", false), ArgumentError);
  EXPECT_THAT(events, IsEmpty());

  const auto faulty = ui_.ShowStage<FaultyStage>("Faulty");
  // This stage loads properly, but its callback throws. The request after it must still be served,
  // and nothing of the thrown one may stay in the scene.
  SystemManager::showStage<RQStage>("Thrown", false, [](Handle<IStage>) { throw Error("the callback is faulty"); });
  EXPECT_TRUE(ui_.ShowStage("Sound")->Loaded());
  // Handles turn false once their object is destroyed, so this checks that the first and the
  // faulty stage are both gone.
  EXPECT_FALSE(first || faulty || SceneObject::Find("[Stage]Thrown"));

  // A scene that does not exist must not stop the stage from loading and replacing the one before.
  SystemManager::showStage<RQStage>("NoSuchScene", true);
  AwaitStage("NoSuchScene");
  EXPECT_FALSE(SceneObject::Find("[Stage]Sound"));
}

TEST_F(Stages, AnEnabledTransitionHearsTheStepsAndHoldsTheLoadUp) {
  const auto transition = New<HeldTransition>();
  runner_->Transition = transition;
  std::vector<STAGE_STEP> steps;
  const Value key = transition->AddEventRaise([&](STAGE_STEP step) { steps.push_back(step); });
  // The listener is registered, but the transition is not enabled yet, so this stage change passes
  // unheard.
  const auto first = ui_.ShowStage("Unheard");
  EXPECT_THAT(steps, IsEmpty());

  transition->Enable = true;
  Request("C");
  Request("A");
  // Each request raises its INIT at once. Two seconds without another step show that the load
  // waits for the transition to be prepared.
  RunSeconds(2);
  EXPECT_THAT(std::exchange(steps, {}), ElementsAre(STAGE_STEP_INIT, STAGE_STEP_INIT));
  // Once prepared, the show animation's one second still has to pass: after 0.9 the first stage is
  // alive, after 1.1 it is gone.
  transition->SetIsPrepared(true);
  RunSeconds(0.9);
  EXPECT_TRUE(first);
  RunSeconds(0.2);
  EXPECT_FALSE(first);
  AwaitStage("A");
  // Hide also disposes the popups kept in this list.
  const auto cover = transition->popLayoutList.emplace_back(New<PopLayout>(true, true));
  transition->Hide();
  // One START serves both queued stages. LOAD_SCENE appears once, for C, because A needs no scene.
  EXPECT_THAT(std::exchange(steps, {}),
              ElementsAre(STAGE_STEP_START, STAGE_STEP_LOAD_SCENE, STAGE_STEP_LOAD_CONTENT, STAGE_STEP_END,
                          STAGE_STEP_LOAD_CONTENT, STAGE_STEP_END, STAGE_STEP_HIDE));
  // Hide raises its step to listeners without making it the current one.
  EXPECT_EQ(transition->CurStep, STAGE_STEP_END);
  EXPECT_TRUE(cover->IsDisposed());

  // A listener is removed by the Value that AddEventRaise returned; a key of another type fails
  // its cast.
  EXPECT_THROW(transition->RemoveEventRaise("key"), InvalidCastError);
  transition->RemoveEventRaise(key);
  transition->Hide();
  EXPECT_THAT(steps, IsEmpty());
}

TEST_F(Stages, TheDefaultTransitionLoadsAndKeepsItsTemplates) {
  ASSERT_TRUE(RunToEnd(runner_->Transition->Initialize()));
  // Running Initialize to its end only starts the template loads. Loaded turns true when they have
  // settled.
  EXPECT_FALSE(runner_->Transition->Loaded);
  ui_.Settle();
  EXPECT_TRUE(runner_->Transition->Loaded);
  // The template has to survive this clean-up, because the transition still refers to it.
  assets_.UnloadUnusedLoadedAsset();
  const auto versus = assets_.GetLoadedAsset("prefab/ui/transition/match_transition_vs", "match_transition_vs");
  EXPECT_TRUE(versus->IsLoaded());
  EXPECT_EQ(Cast<Transition>(runner_->Transition)->matchTransitionVS, versus);
}

TEST_F(Stages, OnlyAStageWithADelayHasUnusedAssetsUnloaded) {
  const auto unloads_within = [&](int frames) {
    bool unloads = false;
    // The loop runs its full number of frames even after unloading was seen, so consecutive calls
    // cover adjoining spans: here frames 1 to 62, then 63 to 66.
    for (; frames > 0; --frames) {
      RunFrames();
      unloads |= assets_.AssetUnloading();
    }
    return unloads;
  };
  ui_.ShowStage("Never");
  EXPECT_FALSE(unloads_within(100));
  ui_.ShowStage<NotingStage>("A");
  EXPECT_FALSE(unloads_within(62));
  EXPECT_TRUE(unloads_within(4));
}

TEST_F(Stages, UnloadingClearsTheCacheOnlyWhenAskedAndWaitsForTheEngine) {
  // The last argument decides whether the cache holds the asset. The first unload, without
  // clearing the cache, must spare this one and drop the other.
  const auto cached = assets_.LoadAsset<TextData>("screen.quab", "Notes", nullptr, true);
  const auto unused = assets_.LoadAsset<SceneObject>("screen.quab", "Red", nullptr, false);
  ui_.Settle();
  const LogCapture log;
  ASSERT_TRUE(RunToEnd(ui_->UnloadUnusedAsset(false)));
  EXPECT_TRUE(cached->IsLoaded() && !unused->IsLoaded());
  // The routine may end only when the engine has finished unloading, so nothing may be in progress
  // here.
  EXPECT_FALSE(assets_.AssetUnloading());
  EXPECT_EQ(log.Count("[SystemManager] UnloadUnusedAsset "), 2);
  ASSERT_TRUE(RunToEnd(ui_->UnloadUnusedAsset(true)));
  EXPECT_FALSE(cached->IsLoaded());
}

TEST_F(Stages, AnAddressMakesTheScreenPanelAndABadOneStillEndsTheLoad) {
  for (const std::string address : {kRedScreen, "screen.quab|Missing", "screen.quab", ""}) {
    SCOPED_TRACE(address);
    std::string seen = "not called";
    // The callback already finds the address on the stage, and it is called for bad addresses too.
    SystemManager::showStage("Screen", false, address,
                             [&](Handle<IStage> stage) { seen = stage.As<RQStage>()->screenPanelAssetPath; });
    ui_.Settle();
    const auto stage = RQBehaviour::getCurrentStage();
    EXPECT_EQ(seen, address);
    EXPECT_TRUE(stage->Loaded());
    // An address that cannot be resolved still leaves one child in the panel list, but its panel
    // has no object.
    EXPECT_EQ(stage->UIList->ChildCount(), address.empty() ? 0 : 1);
    EXPECT_EQ(stage->panelRoot && stage->panelRoot->PanelObject(), address == kRedScreen);
  }
}

TEST_F(Stages, MissingChildrenComeFromAFreshObjectAndTheManagersAreMadeOnce) {
  // The object brings its own UIList and an unusual position and scale. The list must be reused,
  // while the children that are added must have neutral local values.
  const auto object = InstantiateJson(R"({"position": [3, 4, 5], "scale": 2, "children": {"UIList": {}}})");
  const auto own_list = object->GetTransform()->Find("UIList");
  const auto stage = object->AddComponent<RQStage>();
  const size_t roots = Scene::AllRoots().size();
  stage->Initialize();
  const auto stack = stage->PopMgr;
  // The second Initialize must keep the popup manager of the first. The number of scene roots
  // shows that no helper object was left behind by either call.
  stage->Initialize();
  RunFrames();
  EXPECT_THAT(object->GetTransform()->Children(), ElementsAre(own_list, stage->PopList, stage->StageScene));
  EXPECT_EQ(stage->StageScene->LocalPosition(), Vector3());
  EXPECT_EQ(stage->StageScene->LocalScale(), Vector3::One());
  EXPECT_EQ(stage->PopMgr, stack);
  EXPECT_EQ(Scene::AllRoots().size(), roots);
}

TEST_F(Stages, ItsServicesAreItsOwnUntilItIsReleased) {
  const auto stage = ui_.ShowStage("A");
  const auto score = New<Score>();
  stage->AddService<Score>(score);
  // A second service of the same type is refused, and the first one stays registered.
  EXPECT_THROW(stage->AddService<Score>(New<Score>()), ArgumentError);
  EXPECT_EQ(stage->GetService<Score>(), score.get());
  EXPECT_EQ(stage->GetService<IStageRunner>(), nullptr);
  EXPECT_EQ(Services::GetService<Score>(), nullptr);
  stage->Release();
  // Only the test's own pointer is left, so releasing the stage dropped its reference.
  EXPECT_EQ(score.use_count(), 1);
}

TEST_F(Stages, ItsDialogsCanCloseThemselvesAndGoWithItUnannounced) {
  const auto stage = ui_.ShowStage("A");
  const auto show = [&] {
    return stage->ShowDialog<UIPanel>(PanelDescriptor::Parse(kRedScreen), true, false, false, false);
  };
  const auto closed = show();
  const auto open = show();
  ui_.Settle();
  EXPECT_FALSE(closed->IsAlphaMask || closed->IsFakeHide());
  // The panel closes itself, and its dialog must leave the manager's list while the other one
  // stays.
  closed->uiPanel->DisposeNotify();
  EXPECT_THAT(stage->PopMgr->popPanelList, ElementsAre(open));

  // From here on a removal notice is a failure: the open dialog goes with its stage, as soon as
  // the next one is requested, without being announced.
  stage->PopMgr->NotifyRemovePopLayout = [](const auto&) { ADD_FAILURE(); };
  Request("C");
  EXPECT_TRUE(open->IsDisposed());
  AwaitStage("C");
}

}  // namespace
}  // namespace RQFrame
