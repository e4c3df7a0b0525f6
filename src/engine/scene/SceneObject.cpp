/*
 * Builds, finds, activates and destroys the nodes of the scene tree. A new object gets its
 * transform first, then a place under a parent or among the roots of the active scene; only a tree
 * in a scene can be active. Changes of place or state go through `RefreshActivity`, which sets the
 * flags of the subtree and then lets the collected components run their hooks. Destruction
 * deactivates the tree, ends its components, unlinks it and marks it destroyed last, so that hooks
 * still find live objects around them.
 */
#include "engine/scene/SceneObject.h"

#include <map>

#include "base/ProcessWide.h"
#include "base/reflection/Register.h"
#include "engine/EngineLog.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

// The objects of each tag in the order in which they got it. `std::less<>` lets a `string_view` be
// looked up without making a string.
struct TagIndex : std::map<std::string, std::vector<Handle<SceneObject>>, std::less<>> {};

bool Counts(const SceneObject& object, Inactive inactive) {
  return inactive == Inactive::Include || object.ActiveInHierarchy();
}

/// Visits the object, whatever its state, and then its descendants, until a visit gives true. In a detached tree
/// nothing is active in the hierarchy, so it is each descendant's own state that decides.
bool VisitDown(const SceneObject& object, Inactive inactive, const auto& visit) {
  if (visit(object)) return true;
  for (const auto& child : object.GetTransform()->ChildObjects()) {
    if ((inactive == Inactive::Include || child->ActiveSelf()) && VisitDown(*child, inactive, visit)) return true;
  }
  return false;
}

/// Visits the object and then its ancestors, until a visit gives true.
void VisitUp(const SceneObject& object, Inactive inactive, const auto& visit) {
  // An inactive ancestor is passed over and does not stop the walk: from a switched-off object it
  // still reaches the active ancestors. With `Skip`, a detached tree gives nothing, unlike in
  // `VisitDown`.
  for (auto node = object.GetTransform(); node.Peek(); node = node->Parent()) {
    const SceneObject& owner = *node->GetSceneObject();
    if (Counts(owner, inactive) && visit(owner)) return;
  }
}

auto FirstInto(Handle<Component>& found, const Type& type) {
  return [&](const SceneObject& object) { return !(found = object.GetComponent(type)).IsNull(); };
}

auto AllInto(std::vector<Handle<Component>>& found, const Type& type) {
  return [&](const SceneObject& object) {
    for (const auto& component : object.Components()) {
      if (component->IsA(type)) found.emplace_back(component);
    }
    return false;
  };
}

}  // namespace

RQ_CLASS(SceneObject, EngineObject)
    .Property("ActiveSelf", &SceneObject::ActiveSelf, &SceneObject::SetActive)
    .Property("ActiveInHierarchy", &SceneObject::ActiveInHierarchy)
    .Property("Layer", &SceneObject::Layer, &SceneObject::SetLayer)
    .Property("Tag", &SceneObject::Tag, &SceneObject::SetTag)
    .Property("Transform", &SceneObject::GetTransform);

std::shared_ptr<SceneObject> SceneObject::CreateDetached(std::string name) {
  auto object = New<SceneObject>();
  object->SetName(std::move(name));
  return object;
}

Handle<SceneObject> SceneObject::Create(std::string name, Handle<Transform> parent) {
  const auto object = CreateDetached(std::move(name));
  object->Place(parent);
  return object;
}

Handle<SceneObject> SceneObject::CreateRect(std::string name, Handle<Transform> parent) {
  const auto object = CreateDetached(std::move(name));
  // Before `Place`, so that the object is already a rectangle when `SetParent` solves it.
  object->AddComponent<RectTransform>();
  object->Place(parent);
  return object;
}

// The transform is made as a `RectTransform` from the start, so `AsRect` can cast it at any time;
// `IsRect` tells whether it acts as one. `components_` owns it and `transform_` only refers to it.
void SceneObject::OnConstructed() {
  const auto transform = New<RectTransform>();
  transform->owner_ = this;
  transform_ = transform;
  components_.push_back(transform);  // in place 0
}

// Only a detached tree goes without being destroyed first.
SceneObject::~SceneObject() { Unindex(); }

void SceneObject::Place(Handle<Transform> parent) {
  if (parent) transform_->SetParent(parent, Placement::KeepLocal);
  // Not an `else`: with a handle whose object is gone, the new object also comes here and becomes
  // a root.
  if (!transform_->Parent()) Scene::Active()->Add(this);
}

Handle<SceneObject> SceneObject::Find(std::string_view path) {
  const std::string_view head = path.substr(0, path.find('/'));
  Handle<SceneObject> found;
  const auto matches = [&](const SceneObject& object) {
    if (!object.ActiveInHierarchy() || object.Name() != head) return false;
    // For "a/b/c" the head is "a", and the search goes on below it with "b/c". If that fails, the
    // walk tries the next object named "a".
    const auto node = head == path ? object.GetTransform() : object.transform_->Find(path.substr(head.size() + 1));
    if (node && node->GetSceneObject()->ActiveInHierarchy()) found = node->GetSceneObject();
    return bool(found);
  };
  for (const auto& root : Scene::AllRoots()) {
    if (VisitDown(*root, Inactive::Skip, matches)) break;
  }
  return found;
}

std::vector<Handle<SceneObject>> SceneObject::FindAllWithTag(std::string_view tag) {
  const TagIndex& index = ProcessWide<TagIndex>();
  const auto entry = index.find(tag);
  auto objects = entry == index.end() ? std::vector<Handle<SceneObject>>() : entry->second;
  std::erase_if(objects, [](Handle<SceneObject> object) { return !object->ActiveInHierarchy(); });
  return objects;
}

Handle<SceneObject> SceneObject::FindWithTag(std::string_view tag) {
  const auto objects = FindAllWithTag(tag);
  return objects.empty() ? nullptr : objects.front();
}

std::shared_ptr<Scene> SceneObject::GetScene() const { return transform_->Root()->GetSceneObject()->scene_.lock(); }

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) throw OutOfRangeError("a layer lies between 0 and 31");
  layer_ = layer;
}

void SceneObject::SetTag(std::string tag) {
  // First, because `Unindex` looks the object up under the old `tag_`.
  Unindex();
  tag_ = std::move(tag);
  if (tag_ != kUntagged) ProcessWide<TagIndex>()[tag_].emplace_back(this);
}

// May run twice, at destruction and in the destructor; erasing an absent entry does nothing.
void SceneObject::Unindex() {
  if (tag_ != kUntagged) std::erase(ProcessWide<TagIndex>()[tag_], this);
}

void SceneObject::SetActive(bool active) {
  active_self_ = active;
  RefreshActivity();
}

// Every flag is right before the first hook runs; each component then acts on the state that it finds at its turn.
void SceneObject::RefreshActivity() {
  // Shared pointers, so that a component which a hook destroys stays in memory until the walk is
  // over.
  std::vector<std::shared_ptr<Component>> affected;
  MarkActivity(affected);
  // Routines stop in the whole subtree before the first component reconciles. If the flag of this
  // object did not change, the list is empty and nothing happens.
  if (!active_in_hierarchy_) {
    for (const auto& component : affected) component->StopAllRoutines();
  }
  for (const auto& component : affected) component->Reconcile();
}

void SceneObject::MarkActivity(std::vector<std::shared_ptr<Component>>& affected) {
  const Handle<Transform> parent = transform_->Parent();
  // The parent's flag must be settled first, hence parents before children. A root counts as
  // placed when it has a scene.
  const bool place_is_active = parent ? parent->GetSceneObject()->active_in_hierarchy_ : !scene_.expired();
  const bool active = active_self_ && place_is_active && !is_being_destroyed_;
  // An unchanged flag ends the descent, since the flags below depend on it: switching on a parent
  // whose child is itself switched off leaves that child's subtree alone.
  if (std::exchange(active_in_hierarchy_, active) == active) return;
  const auto& components = Components();
  affected.insert(affected.end(), components.begin(), components.end());
  for (const auto& child : transform_->ChildObjects()) child->MarkActivity(affected);
}

// No second transform is added: a request for one gives the existing transform, which `BecomeRect`
// has turned into a rectangle if that was asked for.
Handle<Component> SceneObject::AddComponent(const Type& type) {
  if (type == ClassOf<RectTransform>()) transform_->BecomeRect();
  if (type.IsA(ClassOf<Transform>())) return transform_;
  if (!type.IsA(ClassOf<Component>())) throw ArgumentError(type.FullName() + " is not a component");
  const auto component = Cast<Component>(type.Create());
  return Attach(component) ? component : nullptr;
}

bool SceneObject::Attach(const std::shared_ptr<Component>& component) {
  if (IsDestroyed()) throw NullReferenceError("the object has been destroyed");
  if (!component->CanAttachTo(*this)) {
    EngineLog::Error(component->GetClass().FullName() + " cannot be added to " + Name());
    return false;
  }
  component->owner_ = this;
  // With 10 entries, 6 holes are closed here and 5 are left. This must come before `list_place_`
  // is taken, because closing moves the entries.
  if (2 * holes_ > components_.size()) CloseHoles();
  component->list_place_ = static_cast<int32_t>(components_.size());
  components_.push_back(component);
  Guarded([&] { component->OnAttached(); });
  component->Reconcile();
  return true;
}

// Takes constant time by way of `list_place_`. The two checks turn away a component that is not in
// the list, such as one refused by `Attach`.
void SceneObject::Forget(const Component& component) {
  const auto place = static_cast<size_t>(component.list_place_);
  if (place >= components_.size() || components_[place].get() != &component) return;
  components_[place] = nullptr;
  ++holes_;
}

const std::vector<std::shared_ptr<Component>>& SceneObject::Components() const {
  if (holes_ > 0) CloseHoles();
  return components_;
}

void SceneObject::CloseHoles() const {
  std::erase(components_, nullptr);
  holes_ = 0;
  // `Forget` finds a component by this number, so it has to follow each shift.
  for (int32_t place = 0; auto& component : components_) component->list_place_ = place++;
}

void SceneObject::NotifyComponents(void (Component::*hook)()) {
  // One entry means just the transform, and then nothing is called or copied. The copy below lets
  // hooks add or remove components during the walk.
  if (!active_in_hierarchy_ || Components().size() == 1) return;
  for (const auto& component : std::vector(Components())) component->Notify(hook);
}

Handle<Component> SceneObject::GetComponent(const Type& type) const {
  for (const auto& component : Components()) {
    if (component->IsA(type)) return component;
  }
  return nullptr;
}

Handle<Component> SceneObject::GetComponentInChildren(const Type& type, Inactive inactive) const {
  Handle<Component> found;
  VisitDown(*this, inactive, FirstInto(found, type));
  return found;
}

Handle<Component> SceneObject::GetComponentInParent(const Type& type, Inactive inactive) const {
  Handle<Component> found;
  VisitUp(*this, inactive, FirstInto(found, type));
  return found;
}

std::vector<Handle<Component>> SceneObject::GetComponents(const Type& type) const {
  std::vector<Handle<Component>> found;
  AllInto(found, type)(*this);
  return found;
}

std::vector<Handle<Component>> SceneObject::GetComponentsInChildren(const Type& type, Inactive inactive) const {
  std::vector<Handle<Component>> found;
  VisitDown(*this, inactive, AllInto(found, type));
  return found;
}

bool SceneObject::SendMessage(std::string_view method, const Value& argument) {
  bool received = false;
  for (const auto& component : std::vector(Components())) {
    const Member* member = component->GetClass().FindMember(method);
    // Tested anew for each component, since an earlier call may have deactivated the object or
    // destroyed a later component. A property of that name does not count.
    if (!active_in_hierarchy_ || component->IsDestroyed() || !member || member->Kind() != MemberKind::Method) continue;
    received = true;
    Guarded([&] {
      if (member->ValueType() == TypeOf<Steps>()) {
        component->StartRoutineByName(method, argument);
      } else {
        // A method without parameters gets an empty span, so the argument is dropped.
        member->Call(component, std::span(&argument, member->Parameters().empty() ? 0 : 1));
      }
    });
  }
  return received;
}

void SceneObject::DestroyNow() {
  if (is_being_destroyed_) return;
  // Holds the object through the rest of this call, in which `LeaveParent` erases its owner's
  // pointer.
  Destruction::KeepUntilEndOfFrame(shared_from_this());
  EndTree();
  const Handle<Transform> parent = transform_->Parent();
  transform_->LeaveParent();
  MarkTreeDestroyed();
  if (parent) parent->GetSceneObject()->NotifyComponents(&Component::OnChildrenChanged);
}

void SceneObject::EndTree() {
  // Set before `RefreshActivity`, which thereby makes the tree inactive, and before any hook, so
  // that a nested `DestroyNow` or `SetParent` on this object returns at once.
  if (std::exchange(is_being_destroyed_, true)) return;
  RefreshActivity();
  for (const auto& component : std::vector(Components())) component->End();
  for (const auto& child : std::vector(transform_->ChildObjects())) {
    if (child->transform_->Parent() == transform_) child->EndTree();  // a hook may have rescued it
  }
}

// Also ends what the hooks themselves added to the tree, and what a destruction further up the stack has not reached.
void SceneObject::MarkTreeDestroyed() {
  is_being_destroyed_ = true;
  // Runs a second time for components that `EndTree` reached, so `End` has to bear repetition.
  for (const auto& component : std::vector(Components())) component->End();
  // Children are marked before the parent, so the hooks of a late addition still find live
  // ancestors.
  for (const auto& child : std::vector(transform_->ChildObjects())) child->MarkTreeDestroyed();
  for (const auto& component : Components()) component->MarkDestroyed();
  Unindex();
  MarkDestroyed();
}

}  // namespace Engine
