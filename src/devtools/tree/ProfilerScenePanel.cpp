#include "devtools/tree/ProfilerScenePanel.h"

#include "base/ProcessWide.h"
#include "base/reflection/Register.h"
#include "devtools/tree/BuiltinItems.h"

namespace RQFrame {
namespace {

/// Holding the template of the tool items keeps it from being unloaded as unused.
struct RegisteredItems {
  std::shared_ptr<SceneObject> Template;
};

}  // namespace

RQ_CLASS(ProfilerScenePanel, Component)
    .Field("btn_reset", &ProfilerScenePanel::btn_reset)
    .Field("btn_close", &ProfilerScenePanel::btn_close)
    .Field("builtinItems", &ProfilerScenePanel::builtinItems);

void ProfilerScenePanel::OnStarted() {
  if (btn_close) btn_close->Clicked += Bind(this, &ProfilerScenePanel::doClose);

  auto& registered = ProcessWide<RegisteredItems>().Template;
  if (IsAlive(registered)) return;
  registered = Shared(&*builtinItems->GetSceneObject());
  ProfilerSceneTree::addNodeItemProvider(Shared(&*builtinItems));
}

}  // namespace RQFrame
