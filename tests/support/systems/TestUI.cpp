/*
 * Builds a running UI for tests and finds parts of a pop-up's content. The constructor sets the
 * screen, adds the services, makes the canvases and then asks for a stage, so that each step finds
 * the earlier ones in place. Loading spreads over frames, so it ends with `Settle`, which a test
 * calls again after an action that loads something.
 */
#include "support/systems/TestUI.h"

#include "actions/RQActionBehaviour.h"
#include "engine/ui/text/Text.h"
#include "foundation/scene/SceneObjectUtils.h"
#include "stage/camera/RQCameraManager.h"
#include "stage/runner/SceneLoader.h"
#include "support/media/Pixels.h"
#include "ui/tips/UIOverlay.h"

namespace Testing {
namespace {

using namespace RQFrame;

// `UIList` sorts at 100 to lie over other canvases of the same camera. `ImageTips` is no raycast
// target, so it does not catch taps meant for what lies below.
constexpr char kSystemCanvases[] = R"({
  "EventSystem": {},
  "children": {
    "UICamera": {"Camera": {"Orthographic": true, "Depth": 20, "ClearMode": "Depth", "CullingMask": 32}},
    "PopList": {"use": "@builtin/Prefabs/StageCanvas", "Canvas": {"WorldCamera": "../UICamera"}},
    "UIList": {
      "use": "@builtin/Prefabs/StageCanvas", "Canvas": {"WorldCamera": "../UICamera", "SortingOrder": 100},
      "children": {"ImageTips": {"Image": {"RaycastTarget": false}}}
    }
  }
})";

/// Longer than any chain of waits between two loads.
constexpr int kQuietFrames = 4;

}  // namespace

TestUI::TestUI(const Files& content, Start start) : AssetSystem(content, Base::Checkout) {
  UseScreen(1334, 750);
  Root()->AddComponent<RQAction::RQActionBehaviour>();
  AddService<SceneLoader>();
  AddService<RQCameraManager>();
  runner_ = AddService<StageRunner>();
  MakeSystemCanvases();
  if (start == Start::WithStage) SystemManager::showStage<RQStage>("Test", false);
  Settle();
}

void TestUI::MakeSystemCanvases() const {
  const auto canvases = InstantiateJson(kSystemCanvases, Root()->GetTransform());
  UIOverlay::Instance()->SetTopCanvas(At<Canvas>(canvases, "UIList"));
  SystemStack().Initialize(At<Transform>(canvases, "PopList"));
}

// One idle frame proves little, since the end of a load can start the next one some frames later.
// Each busy frame sets the count back to 0, and the fifth idle one in a row (5 > 4) ends the run.
void TestUI::Settle() const {
  int quiet_frames = 0;
  const auto is_settled = [&] {
    quiet_frames = Assets().Loading() ? 0 : quiet_frames + 1;
    return quiet_frames > kQuietFrames;
  };
  if (!RunUntil(is_settled, 0.0)) throw Error("the loads did not end");
}

// A pop-up without content and a name that is not found end in the same error, so the result is
// not null.
Handle<SceneObject> Part(const PopLayout& popup, std::string_view name) {
  const auto content = popup.template_SceneObject;
  const auto part = content ? SceneObjectUtils::FindChildByName(content, name) : nullptr;
  if (!part) throw KeyNotFoundError(popup.Name + " shows no " + std::string(name));
  return part;
}

std::string TextOfPart(const PopLayout& popup, std::string_view name) {
  return Part(popup, name)->GetComponentInChildren<Text>(Inactive::Include)->GetText();
}

}  // namespace Testing
