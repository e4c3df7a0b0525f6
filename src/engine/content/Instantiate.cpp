/*
 * Copies a tree of scene objects, or a single asset, member by member through the class registry.
 * For a tree, `Copier` first builds all objects and components and notes the counterpart of each
 * original, and then sets the components' members, passing each value through `Repointed` to swap
 * references by those notes. `Instantiate` names and places the finished copy last, while
 * `CloneDetached` leaves it outside every scene. A `Copier` carries the state of one copy and is
 * used for one only.
 */
#include "engine/content/Instantiate.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "base/reflection/Type.h"
#include "engine/EngineLog.h"

namespace Engine {
namespace {

constexpr const char* kCopyMark = "(Clone)";

bool MayHoldObjects(const Type& type) {
  // A list is judged by its element type, so a list of numbers is passed on whole. A record or an
  // Any value may hide a reference and has to be looked into.
  if (type.Kind() == TypeKind::List) return MayHoldObjects(type.Element());
  return type.IsReference() || type.Kind() == TypeKind::Any || type.Kind() == TypeKind::Record;
}

/// Takes the first of `candidates` that fits out of the list; null when none does.
template <class T>
std::shared_ptr<T> Claim(std::vector<std::shared_ptr<T>>& candidates, const auto& fits) {
  const auto found = std::ranges::find_if(candidates, [&](const auto& candidate) { return fits(*candidate); });
  if (found == candidates.end()) return nullptr;
  auto claimed = *found;
  // Taking the match out lets equal names pair off in order: two children named "Wheel" claim two
  // different twins.
  candidates.erase(found);
  return claimed;
}

/// One act of copying. All objects of a tree exist before any component's member is set, so that a reference may point
/// anywhere in it.
class Copier {
 public:
  std::shared_ptr<SceneObject> CopyTree(const SceneObject& original) {
    auto copy = SceneObject::CreateDetached(original.Name());
    CopyNode(original, *copy);
    for (const auto& [from, to] : components_) CopyMembers(from, to);
    return copy;
  }

  Value CounterpartOf(const Object& original) const {
    const auto found = counterparts_.find(&original);
    return found == counterparts_.end() ? Value() : found->second;
  }

  void CopyMembers(const Value& original, const Value& copy) {
    for (const Member* member : original.GetType()->StoredMembers()) {
      Guarded([&] { member->Set(copy, Repointed(member->Get(original))); });
    }
  }

 private:
  void CopyNode(const SceneObject& original, SceneObject& copy) {
    // Noted before the members are copied, so that a member referring to its own object finds the
    // copy.
    counterparts_[&original] = &copy;
    CopyMembers(&original, &copy);
    for (const auto& kept : original.Kept()) copy.Keep(kept);
    CopyComponents(original, copy);

    // What a component added when it was attached is in the original too, and must not be there twice.
    auto present = copy.GetTransform()->ChildObjects();
    for (const auto& child : original.GetTransform()->ChildObjects()) {
      auto twin = Claim(present, [&](const SceneObject& other) { return other.Name() == child->Name(); });
      if (!twin) twin = SceneObject::CreateDetached(child->Name());
      twin->GetTransform()->SetParent(copy.GetTransform(), Placement::KeepLocal);
      CopyNode(*child, *twin);
    }
  }

  void CopyComponents(const SceneObject& original, SceneObject& copy) {
    for (const auto& component : original.Components()) {
      Guarded([&] {
        const Handle<Component> twin = UnclaimedOrNew(copy, component->GetClass());
        if (!twin) return;
        claimed_.insert(twin.Get());
        counterparts_[component.get()] = twin;
        // Only noted here. `CopyTree` sets the members once the whole tree stands, since they may
        // refer to nodes that are not built yet.
        components_.emplace_back(component, twin);
      });
    }
  }

  Handle<Component> UnclaimedOrNew(SceneObject& object, const Type& type) {
    for (const auto& component : object.Components()) {
      // Classes must be equal, not merely derived. A component that came along with another is
      // used here instead of being added again, and `claimed_` keeps two originals of one class
      // from sharing a twin.
      if (component->GetClass() == type && !claimed_.contains(component.get())) return component;
    }
    return object.AddComponent(type);
  }

  Value Repointed(const Value& value) {
    const Type* type = value.GetType();
    if (!type || !MayHoldObjects(*type)) return value;
    if (type->IsReference()) return RepointedObject(value);
    if (type->Kind() == TypeKind::List) {
      ValueList elements = type->ToList(value);
      for (Value& element : elements) element = Repointed(element);
      return type->FromList(elements);
    }
    if (auto map = value.TryAs<ValueMap>()) {
      for (auto& [key, entry] : *map) entry = Repointed(entry);
      return *map;
    }
    Value record = value;
    for (const Member& member : type->DeclaredMembers()) {
      if (!member.IsStored() || !MayHoldObjects(member.ValueType())) continue;
      // Reads from the untouched `value` and writes into `record`, so each replacement builds on
      // the ones before it.
      record = member.Replaced(record, Repointed(member.Get(value)));
    }
    return record;
  }

  Value RepointedObject(const Value& value) {
    const auto object = value.AsObject();
    if (!object) return value;
    // Comes first, so a plain object that two members share is copied once and stays shared in the
    // copy.
    if (Value counterpart = CounterpartOf(*object); !counterpart.IsNull()) return counterpart;
    // Assets and scene objects outside the tree stay shared with the original, as do plain objects
    // whose class cannot be created.
    if (Cast<EngineObject>(object) || !object->GetClass().CanCreate()) return value;

    const Value copy = object->GetClass().Create();
    // Must precede `CopyMembers`: if two plain objects refer to each other, the way back then
    // finds this entry instead of recursing without end.
    counterparts_[object.get()] = copy;
    plain_originals_.push_back(object);
    CopyMembers(value, copy);
    return copy;
  }

  std::unordered_map<const Object*, Value> counterparts_;
  std::unordered_set<const Component*> claimed_;
  std::vector<std::pair<Value, Value>> components_;
  std::vector<std::shared_ptr<Object>> plain_originals_;  // a getter may have made one; its address must stay taken
};

void Place(SceneObject& copy, const SceneObject& original, Handle<Transform> parent, Placement placement) {
  const Handle<Transform> transform = copy.GetTransform();
  // The copy has no parent yet, so its local scale is its world scale. Take an original at local
  // (1, 0, 0) below an unrotated, unscaled parent at (5, 0, 0): as a root, the copy stands at (6,
  // 0, 0) with `KeepWorld` and at (1, 0, 0) with `KeepLocal`.
  if (placement == Placement::KeepWorld) {
    transform->SetPosition(original.GetTransform()->Position());
    transform->SetRotation(original.GetTransform()->Rotation());
    transform->SetLocalScale(original.GetTransform()->WorldScale());
  }
  if (parent) {
    transform->SetParent(parent, placement);
  } else {
    Scene::Active()->Add(&copy);
  }
}

}  // namespace

std::shared_ptr<SceneObject> CloneDetached(const SceneObject& original) { return Copier().CopyTree(original); }

Handle<EngineObject> Detail::Instantiate(Handle<EngineObject> original, Handle<Transform> parent, Placement placement) {
  const auto component = original.As<Component>();
  const auto object = component ? component->GetSceneObject() : original.As<SceneObject>();
  if (!original || !object) throw ArgumentError("only a live scene object or component can be instantiated");

  Copier copier;
  const auto copy = copier.CopyTree(*object);
  // For a component this is its twin inside the copied tree; for a scene object it is the root of
  // the copy.
  const auto counterpart = copier.CounterpartOf(*original).As<Handle<EngineObject>>();
  copy->SetName(object->Name() + kCopyMark);
  // Entering a scene comes last, when the members and the name are set, so that hooks meet a
  // finished copy.
  Place(*copy, *object, parent, placement);
  return counterpart;
}

std::shared_ptr<Asset> Detail::Clone(const Asset& original) {
  const auto copy = Cast<Asset>(original.GetClass().Create());
  copy->SetName(original.Name() + kCopyMark);
  // This copier has noted no counterparts, so a member that refers to the asset itself goes on
  // pointing to the original.
  Copier().CopyMembers(&original, copy);
  // The copied handles refer to the same templates, so the copy must hold them too, or they could
  // go with the original. The cast is only for `Kept`, which takes no const asset; the original's
  // list is just read.
  AssetLoading::Kept(*copy) = AssetLoading::Kept(const_cast<Asset&>(original));
  AssetLoading::Finish(*copy);
  return copy;
}

}  // namespace Engine
