#include "devtools/inspector/ZGoInspector.h"

#include "base/reflection/Register.h"
#include "devtools/inspector/PlaceAtOrigin.h"

namespace RQFrame {

RQ_CLASS(ZGoInspector, Component)
    .Field("btnClose", &ZGoInspector::btnClose)
    .Field("mainContent", &ZGoInspector::mainContent)
    .Field("componentDrawer", &ZGoInspector::componentDrawer)
    .Field("titleName", &ZGoInspector::titleName);

void ZGoInspector::SetData(Handle<SceneObject> object) {
  target_ = object;
  titleName->SetText(object->Name());
  for (const auto& component : object->GetComponents<Component>()) {
    const auto drawer = GetComponentDrawer(mainContent);
    drawer->SetData(component);
    drawer->UpdateDrawComponent();
  }
}

Handle<ZComponentDrawer> ZGoInspector::GetComponentDrawer(Handle<Transform> parent) const {
  return CloneAtOrigin(componentDrawer, parent)->GetComponent<ZComponentDrawer>();
}

void ZGoInspector::OnStarted() {
  btnClose->Clicked += [window = GetSceneObject()] { Destroy(window); };
}

}  // namespace RQFrame
