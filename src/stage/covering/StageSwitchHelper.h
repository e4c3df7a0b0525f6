#pragma once

#include <memory>

#include "actions/RQScheduler.h"
#include "stage/BaseStage.h"
#include "stage/covering/StageScreenShotView.h"

namespace RQFrame {

/// Switches a stage between its live look and a still picture of it. Each switch ends with the caller's action; asking
/// for the state that was asked for last does not, and neither does a switch that has been overtaken. Main thread only.
class StageSwitchHelper : public Object {
 public:
  explicit StageSwitchHelper(Handle<BaseStage> baseStage) : stage_(baseStage) {}

  /// Takes the picture now, and shows it two scaled seconds later.
  void Hide(Action action);
  /// Takes the picture away inside the call.
  void Show(Action action) { Switch(true, std::move(action)); }
  /// Cancels a switch that is still waiting.
  void Clear();

 private:
  void Switch(bool is_live, Action action);
  void Update();

  Handle<BaseStage> stage_;
  Handle<StageScreenShotView> picture_;
  std::shared_ptr<RQScheduler::Handler> pending_;
  Action action_;
  bool is_live_ = true;
};

}  // namespace RQFrame
