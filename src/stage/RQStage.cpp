#include "stage/RQStage.h"

#include "base/reflection/Register.h"
#include "foundation/system/SystemManager.h"

namespace RQFrame {

RQ_CLASS(RQStage, BaseStage)
    .Field("screenPanelAssetPath", &RQStage::screenPanelAssetPath)
    .Field("panelRoot", &RQStage::panelRoot);

Handle<RQStage> RQBehaviour::getCurrentStage() {
  const auto stage = SystemManager::GetStage();
  return stage ? stage.As<RQStage>() : nullptr;
}

Handle<UIPanel> RQStage::ShowScreenPanel(std::string_view path) {
  return Panels().ShowScreenPanel<UIPanel>(PanelDescriptor::Parse(path));
}

Handle<UIPanel> RQStage::AddPanel(std::string_view path) { return AddPanel<UIPanel>(PanelDescriptor::Parse(path)); }

Steps RQStage::buildUI() {
  co_yield BaseStage::buildUI();
  if (screenPanelAssetPath.empty()) co_return;
  panelRoot = ShowScreenPanel(screenPanelAssetPath);
  while (panelRoot && !panelRoot->UILoaded) co_yield nullptr;
}

}  // namespace RQFrame
