#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/values/Value.h"
#include "engine/loop/Steps.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

class LoadedAsset;
class PopLayout;

/// The steps of a stage load. `START` and `LOAD_SCENE` come only with a scene; `HIDE` comes from the transition itself.
enum class STAGE_STEP : int32_t {
  STAGE_STEP_INIT,
  STAGE_STEP_START,
  STAGE_STEP_LOAD_SCENE,
  STAGE_STEP_LOAD_CONTENT,
  STAGE_STEP_END,
  STAGE_STEP_HIDE,
};

using TransitionHandler = Delegate<void(STAGE_STEP step)>;

/// What covers the screen between two stages. Main thread only.
class ITransition {
 public:
  virtual ~ITransition() = default;

  /// Unless this is set, the stage runner reports no steps and does not wait for `IsPrepared`.
  bool Enable = false;
  /// What `Initialize` asked for has arrived.
  bool Loaded = false;
  /// These two are for the game's code that shows the transition.
  std::string txtContent;
  bool OnlyNeedRealyTime = false;

  Multicast<void(STAGE_STEP step)> EventRaise;

  /// A load waits for this before it leaves the old stage.
  virtual bool IsPrepared() const = 0;
  virtual void SetIsPrepared(bool prepared) = 0;
  /// The scaled seconds that a load waits before it replaces the scene.
  virtual float ShowAnimTime() const = 0;

  /// For the game to run; the stage runner does not.
  virtual Steps Initialize() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void NotifyStageStep(STAGE_STEP step) = 0;
};

/// The transition that the stage runner starts with. It never holds a load up and shows nothing itself: it keeps the
/// three transition templates loaded, and passes the steps on to the game.
class Transition : public Object, public ITransition {
 public:
  /// The pop-ups that `Hide` is to dispose.
  std::vector<std::shared_ptr<PopLayout>> popLayoutList;
  /// The last step that the runner reported.
  STAGE_STEP CurStep = STAGE_STEP::STAGE_STEP_INIT;

  /// The templates, for the game to instantiate once `Loaded` is set. Null before `Initialize`.
  std::shared_ptr<LoadedAsset> matchTransitionAsset;
  std::shared_ptr<LoadedAsset> matchTransitionVS;
  std::shared_ptr<LoadedAsset> transitionAsset;

  bool IsPrepared() const override { return true; }
  void SetIsPrepared(bool) override {}
  float ShowAnimTime() const override { return 0.0f; }

  /// Begins to load the templates, and keeps them for good.
  Steps Initialize() override;
  void Show() override {}
  void Hide() override;
  void NotifyStageStep(STAGE_STEP step) override;

  /// Adds a handler to `EventRaise`, and gives the key that removes it again. Another key is an `InvalidCastError`.
  Value AddEventRaise(TransitionHandler action);
  void RemoveEventRaise(const Value& key) { EventRaise -= key.As<TransitionHandler>(); }

 private:
  void OnResLoaded();
};

}  // namespace RQFrame
