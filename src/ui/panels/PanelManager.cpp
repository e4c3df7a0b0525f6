/*
 * Puts panel components on scene objects and starts their loading. `AddPanel` supplies an object
 * when the caller has none, `ShowScreenPanel` builds on it and keeps the result as the current
 * screen, and both end in `ShowPanel`, which checks the class and calls `LoadPanel`.
 */
#include "ui/panels/PanelManager.h"

#include "base/reflection/Type.h"
#include "foundation/scene/SceneObjectUtils.h"
#include "foundation/scene/TransformExtension.h"

namespace RQFrame {

Handle<UIPanel> PanelManager::AddPanel(const Type& panelClass, const Descriptor& panelDesc,
                                       Handle<SceneObject> panelObject) {
  if (!panelObject) {
    panelObject = SceneObject::CreateRect(panelDesc ? panelDesc->Name : panelClass.Name(), UIRoot);
    TransformExtension::AnchorToCorners(panelObject->GetRectTransform());
  }
  return ShowPanel(panelClass, panelDesc, panelObject, nullptr, nullptr);
}

Handle<UIPanel> PanelManager::ShowScreenPanel(const Type& panelClass, const Descriptor& panelDesc) {
  // The slot is emptied first, so it holds null rather than the old panel if adding the new one
  // throws.
  if (const auto previous = std::exchange(screen_panel_, nullptr)) Destroy(previous->GetSceneObject());
  screen_panel_ = AddPanel(panelClass, panelDesc, nullptr);
  if (screen_panel_) screen_panel_->GetTransform()->SetAsFirstSibling();
  return screen_panel_;
}

Handle<UIPanel> PanelManager::ShowPanel(const Type& panelClass, const Descriptor& panelDesc,
                                        Handle<SceneObject> panelObject, UIPanel::LoadedNotify loadedNotify,
                                        Action loadedErrorNotify) {
  if (!panelClass.IsA(ClassOf<UIPanel>())) throw ArgumentError(panelClass.FullName() + " is not a panel class");
  const auto panel = SceneObjectExtension::GetOrAddComponent(panelObject, panelClass).As<UIPanel>();
  if (!panel) return nullptr;

  // The notifies must be in place before `LoadPanel`, which can fail inside the call and run the
  // error notifies at once. A panel that was already on the object keeps its earlier ones too.
  panel->AddLoadedNotify(std::move(loadedNotify));
  panel->AddLoadedErrorNotify(std::move(loadedErrorNotify));
  if (panelDesc) {
    panel->LoadPanel(panelDesc->Path, panelDesc->Name, panelDesc->BehaviourName);
  } else {
    panel->LoadPanel(std::nullopt, std::nullopt, std::nullopt);
  }
  return panel;
}

void PanelManager::ClearAllPanel() { SceneObjectUtils::TrimChildObject(UIRoot); }

}  // namespace RQFrame
