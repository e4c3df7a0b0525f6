#pragma once

#include <string>

#include "foundation/events/RQEventArgs.h"
#include "stage/IStage.h"

namespace RQFrame {

class BaseStage;

struct CreateStageProgressChangeEventArgs : RQEventArgs {
  CreateStageProgressChangeEventArgs(float progress, Handle<IStage> stage) : Progress(progress), State(stage) {}

  float Progress;
  Handle<IStage> State;
};

struct StageChangeEventArgs : RQEventArgs {
  explicit StageChangeEventArgs(Handle<BaseStage> stage) : GameStage(stage) {}

  Handle<BaseStage> GameStage;
};

/// The service that shows one stage at a time. Found with `Services::GetSceneRanner()`. Main thread only.
class IStageRunner : public IService {
 public:
  using StageCallback = Delegate<void(Handle<IStage> stage)>;

  /// The framework raises neither of these.
  EventOf<CreateStageProgressChangeEventArgs> CreateStageProgressChange;
  EventOf<StageChangeEventArgs> StageChange;

  /// The stage that is shown or being loaded; null while a scene loads.
  virtual Handle<IStage> CurrentStage() const = 0;

  /// Replaces the current stage, first loading the scene "scene/" + `sceneName` if asked to. The work begins inside
  /// the call, unless an earlier load is still running. With a scene the old stage is destroyed before the load, even
  /// if it is the caller; without, when the new one has loaded. `addStageCallBack` is given the new stage before that
  /// loads. A class that is not a registered `BaseStage` is an `ArgumentError`.
  virtual void ShowStage(const Type& stageType, std::string sceneName, bool isloadScene,
                         StageCallback addStageCallBack) = 0;

  /// Calls `Release` on the current stage, if there is one.
  virtual void ReleaseGameStage() = 0;
};

}  // namespace RQFrame
