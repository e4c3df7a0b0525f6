#include "foundation/scene/RQBehaviour.h"

#include "base/reflection/Register.h"
#include "foundation/binding/UIBindingHelper.h"

namespace RQFrame {

RQ_CLASS(RQBehaviour, Component).Property("Destroyed", &RQBehaviour::Destroyed);

void RQBehaviour::OnCreated() {
  awaked_ = true;
  Init();
}

void RQBehaviour::Init() {
  if (std::exchange(is_init_, true)) return;
  UIBindingHelper::BindUIComponents(this);
  OnInit();
}

void RQBehaviour::OnDestroyed() {
  ExtendReleaseList::DisposeReleaseList(this);
  OnDestroyCall();
  destroyed_ = true;
}

// A component that was never active may still have been initialised, and may hold assets.
void RQBehaviour::OnDiscarded() { RQBehaviour::OnDestroyed(); }

void RQBehaviour::OnDestroyCall() { std::exchange(destroy_calls_, {})(); }

std::string RQBehaviour::ToString() const {
  if (destroyed_) return Name() + "[Destroyed]";
  if (!awaked_) return Name() + "[Not Awake]";
  return Enabled() && GetSceneObject() && GetSceneObject()->ActiveInHierarchy() ? Name() : Name() + "[false]";
}

Handle<Transform> RQBehaviour::BindTransform(std::string_view nodePath) {
  return UIBindingHelper::Find(GetTransform(), nodePath);
}

Handle<SceneObject> RQBehaviour::BindSceneObject(std::string_view nodePath) {
  const auto node = BindTransform(nodePath);
  return node ? node->GetSceneObject() : nullptr;
}

Handle<Component> RQBehaviour::BindComponent(const Type& type, std::string_view nodePath) {
  return UIBindingHelper::GetOrAddComponent(GetTransform(), type, nodePath);
}

}  // namespace RQFrame
