/*
 * Sets up the tools for developers: it turns the profiler on, hangs a check of every frame on the
 * system manager's object, and registers a handler that fills the debug overlay with buttons. The
 * system manager must exist by then, as it is used without a check.
 */
#include "Developer.h"

#include "Luck.h"
#include "Purse.h"
#include "base/reflection/Register.h"
#include "devtools/frames/DebugFrame.h"
#include "devtools/overlay/DebugCanvas.h"
#include "engine/bundles/BuiltInResources.h"
#include "engine/content/Instantiate.h"
#include "foundation/system/SystemManager.h"
#include "sdk/panel/SdkTestBehaviour.h"
#include "stage/RQStage.h"

namespace Sample {

using namespace RQFrame;

/// Notes long frames in the log.
class StutterWatch : public Component {
 protected:
  void OnFrame() override { DebugFrame::CheckFrame(); }
};

RQ_CLASS(StutterWatch, Component);

namespace {

void OpenInspector() { Instantiate(BuiltInResources::Load<SceneObject>("DevTools/SceneInspectorPanel")); }

void OpenSdkTest() {
  const auto stage = RQBehaviour::getCurrentStage();
  // Without a stage there is nothing to hold the panel, so the button does nothing.
  if (!stage) return;
  stage->AddPanel(proxy::SdkTestBehaviour::kPanelAddress)->AddLoadedNotify([](Handle<UIPanel> panel, auto content) {
    // Wired up only after loading has delivered content, because the behaviour that raises the
    // request comes with it.
    if (content) panel->AddedBehaviour.As<proxy::SdkTestBehaviour>()->CloseRequested += Bind(panel, &UIPanel::Close);
  });
}

void AddItems(Handle<DebugCanvas> overlay) {
  overlay->AddDebugButton("Inspector", &OpenInspector);
  overlay->AddDebugButton("SDK test", &OpenSdkTest);
  overlay->AddDebugButton("Cheats/More gold", [] { Purse::OfPlayer().Add(1000); });
  overlay->AddDebugButton("Cheats/Roll three sixes", [] { Luck::Next = {6, 6, 6}; });
}

}  // namespace

void InstallDeveloperTools() {
  SystemManager::Instance()->EnableProfiler(true);
  SystemManager::Instance()->GetSceneObject()->AddComponent<StutterWatch>();
  DebugCanvas::addOpenHandler(&AddItems);
}

}  // namespace Sample
