#pragma once

#include <string>
#include <string_view>

#include "stage/RQStage.h"
#include "stage/runner/StageRunner.h"
#include "support/media/Gestures.h"
#include "support/systems/AssetSystem.h"

namespace Testing {

/// A running UI on a screen of 1334 by 750, as the start-up leaves it: the system manager, the action driver, the asset
/// service over real bundles, the scene loader, the camera service, the stage runner, an event system, the top canvas,
/// the system's pop-up stack and an empty `RQStage` named "Test". The content is the checkout's, together with the
/// test's own files.
///
///     TestUI ui({{"bundles/shop.quab/Shop.template.json", R"({"anchor": "fill"})"}});
///     const auto dialog = DialogUtils::ShowConfirmDialog("Sure?", true, on_confirm, true, false);
///     ui.Settle();
///     Tap(Part(*dialog, "confirm"));
class TestUI : public AssetSystem {
 public:
  enum class Start { WithStage, WithoutStage };

  explicit TestUI(const Files& content = {}, Start start = Start::WithStage);

  /// Runs frames until every load and what follows from it is over. They take no time, so no timer moves.
  void Settle() const;

  /// Asks for a stage without a scene, and runs frames until it has been entered.
  template <class T = RQFrame::RQStage>
  Engine::Handle<T> ShowStage(std::string name) const {
    RQFrame::SystemManager::showStage<T>(std::move(name), false);
    Settle();
    return Stage().template As<T>();
  }

  Engine::Handle<RQFrame::StageRunner> Runner() const { return runner_; }
  Engine::Handle<RQFrame::BaseStage> Stage() const { return runner_->CurrentStage().As<RQFrame::BaseStage>(); }
  RQFrame::PopManager& SystemStack() const { return *(*this)->PopManager; }
  RQFrame::PopManager& StageStack() const { return *Stage()->PopMgr; }

 private:
  void MakeSystemCanvases() const;

  Engine::Handle<RQFrame::StageRunner> runner_;
};

/// The node of that name anywhere in a pop-up's content. Throws when it is not there.
Engine::Handle<Engine::SceneObject> Part(const RQFrame::PopLayout& popup, std::string_view name);
/// What the first text at or below that node says.
std::string TextOfPart(const RQFrame::PopLayout& popup, std::string_view name);

}  // namespace Testing
