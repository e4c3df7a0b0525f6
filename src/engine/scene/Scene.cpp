/*
 * Keeps one process-wide list of open scenes, whose first entry is the active one, and beside it a
 * scene for roots that outlive loads. Opening by replacement puts the new scene in front and then
 * unloads the earlier ones. Adding an object takes it from its old parent or scene, records it as
 * a root here and then refreshes its activity, which runs its hooks.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "base/ProcessWide.h"

namespace Engine {
namespace {

struct Scenes {
  std::vector<std::shared_ptr<Scene>> Open;  // the first is the active one
  std::shared_ptr<Scene> Survivors = New<Scene>("KeptAcrossLoads");
};

}  // namespace

std::shared_ptr<Scene> Scene::Active() {
  const auto& open = ProcessWide<Scenes>().Open;
  return open.empty() ? Open("", SceneMode::Add) : open.front();
}

std::vector<std::shared_ptr<Scene>> Scene::All() {
  auto all = ProcessWide<Scenes>().Open;
  all.push_back(ProcessWide<Scenes>().Survivors);
  return all;
}

std::vector<Handle<SceneObject>> Scene::AllRoots() {
  std::vector<Handle<SceneObject>> roots;
  for (const auto& scene : All()) roots.insert(roots.end(), scene->roots_.begin(), scene->roots_.end());
  return roots;
}

std::shared_ptr<Scene> Scene::Open(std::string name, SceneMode mode) {
  auto& open = ProcessWide<Scenes>().Open;
  // A copy, since each `Unload` erases its scene from `open`. It is taken before the insertion, so
  // the new scene is not among those unloaded.
  const auto replaced = mode == SceneMode::Replace ? open : std::vector<std::shared_ptr<Scene>>();
  // The new scene is active first, so that what a last hook creates has somewhere to go.
  auto scene = *open.insert(mode == SceneMode::Replace ? open.begin() : open.end(), New<Scene>(std::move(name)));
  for (const auto& old : replaced) old->Unload();
  return scene;
}

void Scene::KeepAcrossLoads(Handle<SceneObject> object) {
  if (object) ProcessWide<Scenes>().Survivors->Add(object->GetTransform()->Root()->GetSceneObject());
}

std::vector<Handle<Component>> Scene::FindAll(const Type& type, Inactive inactive) {
  std::vector<Handle<Component>> all;
  for (const auto& root : AllRoots()) {
    // The search below visits a root whatever its state, so an inactive one is dropped here.
    if (inactive == Inactive::Skip && !root->ActiveInHierarchy()) continue;
    std::ranges::copy(root->GetComponentsInChildren(type, inactive), std::back_inserter(all));
  }
  return all;
}

void Scene::Add(Handle<SceneObject> object) { Add(std::vector{object}); }

void Scene::Add(const std::vector<Handle<SceneObject>>& objects) {
  for (const auto& handle : objects) {
    // Owns the object while `LeaveParent` erases the pointer by which its old scene owned it.
    const auto object = Shared(&*handle);
    object->transform_->SetParent(nullptr);
    if (object->IsBeingDestroyed() || object->scene_.lock().get() == this) continue;
    object->transform_->LeaveParent();
    object->scene_ = Shared(this);
    roots_.push_back(object);
  }
  for (const auto& object : objects) {
    // A hook of an earlier object may have destroyed this one.
    if (object) object->RefreshActivity();
  }
}

void Scene::Unload() {
  // The list of open scenes may hold the last owner, so this keeps the scene alive to the end of
  // the call.
  const auto self = Shared(this);
  std::erase(ProcessWide<Scenes>().Open, self);
  // A hook may add a root, or move one elsewhere; one whose destruction is further up the stack stays listed.
  const auto is_whole = [](const auto& root) { return !root->IsBeingDestroyed(); };
  while (std::ranges::any_of(roots_, is_whole)) (*std::ranges::find_if(roots_, is_whole))->DestroyNow();
}

}  // namespace Engine
