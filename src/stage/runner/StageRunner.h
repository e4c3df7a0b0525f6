#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/services/ServiceBehaviour.h"
#include "stage/StageDescriptor.h"
#include "stage/runner/IStageRunner.h"
#include "stage/runner/Transition.h"

namespace RQFrame {

/// Registered under `IStageRunner`. It makes each stage's object from the built-in template, keeps the stage invisible
/// and deaf while it loads, and remembers stages to return to.
///
/// An exception from a callback or from the stage ends that load where it stands; later requests are still served.
class StageRunner : public ServiceBehaviour, public IStageRunner {
 public:
  /// After the old stage has been left.
  Delegate<void(const Type& stageType, const std::string& sceneName)> StageBegunLoadCallback;
  /// After the stage's own `Enter`.
  StageCallback StageEnterCallBack;
  /// Before the stage's own `Leave`.
  StageCallback StageLeaveCallBack;

  /// Hears the steps of each load while it is enabled, and can hold a load up.
  std::shared_ptr<ITransition> Transition;

  Steps BindService() override;

  Handle<IStage> CurrentStage() const override { return current_stage_ ? current_stage_ : nullptr; }
  void ShowStage(const Type& stageType, std::string sceneName, bool needloadScene,
                 StageCallback addStageCallBack) override;
  void ReleaseGameStage() override;

  /// Saves the latest request. Its scene is loaded again on return only if another has been loaded in between.
  void PushStage();
  /// Shows the stage that was saved last.
  void PopStage();
  void ClearSavedStage() { saved_stages_.clear(); }

  /// A new copy of the stage-object template; an `ArgumentError` when the package has none.
  Handle<SceneObject> CreateStageObject() const;
  /// Releases a live stage and destroys its object, inside the call.
  void DestroyLastStage(Handle<IStage> lastStage);

  // The steps of a load. A null stage is ignored.

  void NotifyStageStep(STAGE_STEP step);
  void NotifyBegunLoadStage(const Type& stageType, const std::string& sceneName);
  void NotifyEnterStage(Handle<IStage> stage);
  void NotifyLeaveStage(Handle<IStage> stage);

 protected:
  void SetCurrentStage(Handle<IStage> stage) { current_stage_ = stage; }

 private:
  Steps LoadStage(StageLoadParams request, StageCallback on_added);
  Steps ReplaceScene(std::string scene_name);
  Steps LoadStageScene(std::string scene_name);
  Handle<BaseStage> AddStage(const StageLoadParams& request);
  void Reveal(Handle<SceneObject> stage_object);
  Steps DelayRequestUnload(float delay);

  std::shared_ptr<SceneObject> stage_template_;
  Handle<IStage> current_stage_;
  /// Left, and to be destroyed once their successor has loaded: more than one only after a load has failed.
  std::vector<Handle<IStage>> left_stages_;
  std::shared_ptr<StageLoadParams> latest_request_;
  std::vector<std::shared_ptr<StageLoadParams>> saved_stages_;
  bool is_loading_ = false;
};

}  // namespace RQFrame
