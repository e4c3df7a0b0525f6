/*
 * Replaces one stage by another in routines that let a single load run at a time. `ShowStage`
 * checks and records the request; `LoadStage` then leaves the old stage, replaces the scene if
 * asked to, adds the new stage to a copy of the template and waits for its content before `Reveal`
 * shows it. Stages that were left wait in `left_stages_` until then. `BindService` has to finish
 * first, since it loads the template. `PopStage` feeds a saved request back into `ShowStage`.
 */
#include "stage/runner/StageRunner.h"

#include "base/ScopeExit.h"
#include "base/reflection/Register.h"
#include "engine/bundles/BuiltInResources.h"
#include "engine/content/Instantiate.h"
#include "foundation/log/Log.h"
#include "foundation/routines/EngineRoutine.h"
#include "foundation/system/SystemManager.h"
#include "stage/BaseStage.h"
#include "stage/runner/SceneLoader.h"

namespace RQFrame {

RQ_CLASS(StageRunner, ServiceBehaviour, IStageRunner);

IStageRunner* Services::GetSceneRanner() { return GetService<IStageRunner>(); }

IStageRunner* Services::getStageRunner() { return GetSceneRanner(); }

Steps StageRunner::BindService() {
  const auto request = BuiltInResources::LoadAsync("Prefabs/StageObject");
  while (!request->IsDone()) co_yield nullptr;
  stage_template_ = request->GetAsset<SceneObject>();
  Transition = New<RQFrame::Transition>();
  // Registered last, so that whoever finds the service also finds a transition in place and the
  // template's load finished.
  Services::AddService<IStageRunner>(this);
}

void StageRunner::ShowStage(const Type& stageType, std::string sceneName, bool needloadScene,
                            StageCallback addStageCallBack) {
  if (!stageType.IsA(ClassOf<BaseStage>()) || !stageType.CanCreate()) {
    throw ArgumentError(stageType.FullName() + " is not a registered stage class");
  }
  // The saved stage's scene is about to go.
  if (needloadScene && !saved_stages_.empty()) saved_stages_.back()->BNeedSceneLoad = true;
  // Recorded without a scene load, because on return the scene is normally still open. `PushStage`
  // saves this same object, so the flag set above changes the saved entry itself.
  latest_request_ = std::make_shared<StageLoadParams>(stageType, false, sceneName);
  // Sent inside the call, so a request that has to queue reports this step while the earlier load
  // is still running.
  NotifyStageStep(STAGE_STEP::STAGE_STEP_INIT);
  const StageLoadParams request(stageType, needloadScene, std::move(sceneName));
  EngineRoutine::StartRoutine(this, LoadStage(request, std::move(addStageCallBack)));
}

Steps StageRunner::LoadStage(StageLoadParams request, StageCallback on_added) {
  while (is_loading_) co_yield nullptr;
  // Nothing yields between the end of the wait and this line, so two waiting loads cannot both get
  // through.
  is_loading_ = true;
  // Clears the flag on an exception too; otherwise one failed load would keep later ones waiting
  // for ever.
  const ScopeExit admit_next([this] { is_loading_ = false; });
  while (Transition && Transition->Enable && !Transition->IsPrepared()) co_yield nullptr;

  // Noted before anything can fail, so that the next successful load still destroys this stage.
  // After a scene load the handle is dead, and `DestroyLastStage` skips it.
  left_stages_.push_back(current_stage_);
  NotifyLeaveStage(current_stage_);
  NotifyBegunLoadStage(*request.StageType, request.SceneName);
  if (request.BNeedSceneLoad) co_yield ReplaceScene(request.SceneName);

  const auto stage = AddStage(request);
  const auto stage_object = stage->GetSceneObject();
  if (on_added) on_added(stage);
  BaseStage::HideByCanvasGroup(stage_object);
  stage->setEventEnable(false);
  NotifyStageStep(STAGE_STEP::STAGE_STEP_LOAD_CONTENT);
  co_yield stage->LoadStage();

  Reveal(stage_object);
  NotifyStageStep(STAGE_STEP::STAGE_STEP_END);
  NotifyEnterStage(current_stage_);
}

Steps StageRunner::ReplaceScene(std::string scene_name) {
  NotifyStageStep(STAGE_STEP::STAGE_STEP_START);
  if (Transition && Transition->ShowAnimTime() > 0.0f) co_yield Routine::WaitSeconds(Transition->ShowAnimTime());
  // Must come before `current_stage_` is cleared, as `ReleaseGameStage` would then find nothing to
  // release.
  ReleaseGameStage();
  // Only the component goes: the stage's last picture stays on the screen until the scene is replaced.
  const auto old_stage = std::exchange(current_stage_, nullptr).As<Component>();
  // Fetched while the component still lives, since it is the way to the object.
  const auto old_object = old_stage ? old_stage->GetSceneObject() : nullptr;
  Engine::DestroyNow(old_stage);
  NotifyStageStep(STAGE_STEP::STAGE_STEP_LOAD_SCENE);
  co_yield LoadStageScene(std::move(scene_name));
  Engine::DestroyNow(old_object);  // it is still there when the scene has failed to load
}

Steps StageRunner::LoadStageScene(std::string scene_name) {
  auto* loader = Services::GetService<ISceneLoad>();
  if (!loader) throw InvalidOperationError("no scene loader is registered");
  // The wait below follows `Loading`, which covers the whole asset service, so unrelated loads
  // prolong it.
  loader->LoadScene(scene_name);
  while (loader->Loading()) co_yield nullptr;
  Log::InfoToFile("[StageRunner] Scene load end");
}

Handle<SceneObject> StageRunner::CreateStageObject() const { return Instantiate(stage_template_); }

Handle<BaseStage> StageRunner::AddStage(const StageLoadParams& request) {
  const auto object = CreateStageObject();
  object->SetName("[Stage]" + request.SceneName);
  const auto stage = object->AddComponent(*request.StageType).As<BaseStage>();
  // Set before the content loads, so `CurrentStage` already gives the new stage during the load
  // and to the callback.
  current_stage_ = stage;
  stage->stageName = request.SceneName;
  return stage;
}

void StageRunner::Reveal(Handle<SceneObject> stage_object) {
  if (stage_object) Log::InfoToFile(stage_object->Name() + " is shown");
  // The new stage appears before the old ones are destroyed, so without a scene load there is no
  // gap between the two pictures.
  BaseStage::ShowByCanvasGroup(stage_object);
  for (const auto& stage : std::exchange(left_stages_, {})) DestroyLastStage(stage);
  if (!current_stage_) return;

  const float delay = current_stage_->UnloadDelay();
  // A negative delay turns the unload off, while 0 still asks for it.
  if (delay >= 0.0f) EngineRoutine::StartRoutine(this, DelayRequestUnload(delay));
  current_stage_->setEventEnable(true);
}

void StageRunner::DestroyLastStage(Handle<IStage> lastStage) {
  const auto stage = lastStage.As<BaseStage>();
  if (!stage) return;
  stage->Release();
  Engine::DestroyNow(stage->GetSceneObject());
}

Steps StageRunner::DelayRequestUnload(float delay) {
  co_yield WaitForSeconds(delay);
  // Looked up after the wait, because the manager may have gone in the meantime.
  auto* system = SystemManager::Instance();
  if (!system) co_return;
  const Action unload = [system] {
    system->NotifyGC();
    if (auto* assets = Services::GetAssetService()) assets->RequestUnloadEngineUnusedAsset();
  };
  system->PostExpensiveTask(this, "StageRunner.DelayRequestUnload", unload, TaskQueue::PRIORITY_NORMAL);
}

void StageRunner::ReleaseGameStage() {
  if (current_stage_) current_stage_->Release();
}

void StageRunner::PushStage() {
  if (!latest_request_) return Log::Warning("can not push stage, current stage null...! ");
  saved_stages_.push_back(latest_request_);
}

void StageRunner::PopStage() {
  if (saved_stages_.empty()) return Log::Warning(" pop stage error, stage stack empty. ");
  const StageLoadParams saved = *saved_stages_.back();
  // Removed before `ShowStage`, which flags the last saved entry when a scene is to load. With A
  // and B saved, returning to B must flag A, whose scene is then the one replaced.
  saved_stages_.pop_back();
  // The callback of the first showing is not saved, so a stage that is returned to gets none.
  ShowStage(*saved.StageType, saved.SceneName, saved.BNeedSceneLoad, nullptr);
}

void StageRunner::NotifyStageStep(STAGE_STEP step) {
  // The local copy keeps the transition alive even if a handler replaces `Transition` during the
  // call.
  if (const auto transition = Transition; transition && transition->Enable) transition->NotifyStageStep(step);
}

void StageRunner::NotifyBegunLoadStage(const Type& stageType, const std::string& sceneName) {
  if (StageBegunLoadCallback) StageBegunLoadCallback(stageType, sceneName);
}

void StageRunner::NotifyEnterStage(Handle<IStage> stage) {
  if (!stage) return;
  stage->Enter();
  if (StageEnterCallBack) StageEnterCallBack(stage);
}

void StageRunner::NotifyLeaveStage(Handle<IStage> stage) {
  if (!stage) return;
  if (StageLeaveCallBack) StageLeaveCallBack(stage);
  stage->Leave();
  // Checked again because `Leave` may have destroyed the stage.
  if (stage) stage->setEventEnable(false);
}

}  // namespace RQFrame
