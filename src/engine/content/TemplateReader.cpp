/*
 * Builds trees of scene objects from the JSON of a template or a scene. ReadRoot makes an object
 * and Describe applies its own keys, placement, components and children, in that order, recursing
 * through AddChildren. Components are only created on the way down, and are queued with a pointer
 * to their JSON. SetMembers then works through the queue, lending the ValueReader a way to look up
 * nodes by path. The JSON must outlive the reading, since the queue points into it.
 */
#include "engine/content/TemplateReader.h"

#include <nlohmann/json.hpp>

#include "base/ScopeExit.h"
#include "base/reflection/Type.h"
#include "base/text/Text.h"
#include "engine/content/Instantiate.h"
#include "engine/content/NodePlacement.h"

namespace Engine {
namespace {

constexpr std::string_view kNodeKeys[] = {"name", "use", "active", "layer", "tag", "children"};

// A key that is neither of the node's own nor a placement key is taken for a component's class, so
// a misspelt key is reported as an unknown class.
bool NamesComponent(std::string_view key) {
  return std::ranges::count(kNodeKeys, key) == 0 && !NodePlacement::IsKey(key);
}

struct NamedNode {
  std::string Name;
  const Json* Node;
};

/// "children" is an object of nodes by name, or an array of nodes that each have a "name".
std::vector<NamedNode> ListChildren(const Json& children) {
  if (!children.is_structured()) throw FormatError("expected an object or an array of nodes");
  std::vector<NamedNode> listed;
  for (const auto& [key, node] : children.items()) {
    if (!node.is_object()) throw FormatError(key + ": a node is an object");
    // In an array the key is just the index, which serves the messages but not as a name.
    if (children.is_array() && !node.contains("name")) throw FormatError(key + ": the node has no \"name\"");
    // A "name" inside the node wins over its key: {"a": {"name": "b"}} is listed as "b".
    listed.push_back({node.value("name", key), &node});
  }
  return listed;
}

/// Reads in two passes. The first makes every node and component, so that the second, which sets the members, can
/// follow a path in any direction.
class TreeReader {
 public:
  explicit TreeReader(ValueReader& values) : values_(values) {}

  std::shared_ptr<SceneObject> ReadTemplate(const Json& json, const std::string& name) {
    if (!json.is_object()) throw FormatError("a template is an object");
    // The root must be stored before the members are set, because Follow starts at it for paths
    // that begin with a slash.
    template_root_ = ReadRoot({json.value("name", name), &json});
    SetMembers();
    return template_root_;
  }

  std::vector<std::shared_ptr<SceneObject>> ReadScene(const Json& json) {
    if (json.size() != 1 || !json.contains("children"))
      throw FormatError("a scene is an object with only \"children\"");
    for (const NamedNode& root : ChildrenOf(json, "")) scene_roots_.push_back(ReadRoot(root));
    SetMembers();
    return scene_roots_;
  }

 private:
  struct Unfilled {
    Handle<Component> Target;
    const Json* Members;
    std::string Where;
  };

  std::shared_ptr<SceneObject> ReadRoot(const NamedNode& node) {
    auto object = MakeObject(node, node.Name);
    Describe(*object, *node.Node, node.Name);
    return object;
  }

  /// An empty object, or a copy of the template that the node uses.
  std::shared_ptr<SceneObject> MakeObject(const NamedNode& node, const std::string& where) {
    auto object = SceneObject::CreateDetached(node.Name);
    WithKey(*node.Node, "use", where, [&](const Json& reference) {
      // The handle does not own the template. The reader's list of weakly held objects keeps it
      // alive until the copy is made, so that list is emptied only afterwards. If the attempt
      // fails leniently, the empty object made above stays.
      const auto used = values_.Read<Handle<SceneObject>>(reference);
      object = CloneDetached(*used);
      object->SetName(node.Name);
    });
    values_.TakeWeaklyHeld();  // the copy does not need its original
    return object;
  }

  void Describe(SceneObject& object, const Json& node, const std::string& where) {
    WithKey(node, "active", where, [&](const Json& json) { object.SetActive(values_.Read<bool>(json)); });
    WithKey(node, "layer", where, [&](const Json& json) { object.SetLayer(values_.Read<int>(json)); });
    WithKey(node, "tag", where, [&](const Json& json) { object.SetTag(values_.Read<std::string>(json)); });
    NodePlacement::Apply(node, object, values_, where);
    // Asked after the placement keys and before the components, since later a rectangle that a
    // component brought could not be told from one that was there or was placed by the node.
    const bool is_placed = object.GetRectTransform() || node.contains("position");
    for (const auto& [key, members] : node.items()) {
      if (NamesComponent(key)) values_.Attempt(where, [&] { AddComponents(object, key, members, where + ": " + key); });
    }
    // A rectangle that a component brought with it starts at its anchors too, wherever the parent's pivot lies.
    if (const auto rect = object.GetRectTransform(); rect && !is_placed) rect->SetAnchoredPosition({});
    AddChildren(object, node, where);
  }

  /// A component that is there already, from a used template or because another needs it, is described further.
  void AddComponents(SceneObject& object, const std::string& name, const Json& json, const std::string& where) {
    const Type& type = ValueReader::FindClass(name, ClassOf<Component>());
    const auto present = object.GetComponents(type);
    const size_t count = json.is_array() ? json.size() : 1;
    // An array describes several components of one class. Those present of exactly that class are
    // taken in order, then new ones are added: with two present and three elements, the third
    // element gets a new component. An empty array adds none.
    auto next = present.begin();
    for (size_t index = 0; index < count; ++index) {
      next = std::find_if(next, present.end(), [&](const auto& other) { return other->GetClass() == type; });
      const auto component = next != present.end() ? *next++ : object.AddComponent(type);
      if (!component) throw FormatError(name + " cannot be added to this node");
      // Only queued here, because the members may name nodes that do not exist yet.
      unfilled_.push_back({component, json.is_array() ? &json[index] : &json, where});
    }
  }

  /// So is a child that is there already.
  void AddChildren(SceneObject& object, const Json& node, const std::string& where) {
    auto present = object.GetTransform()->ChildObjects();
    for (const NamedNode& child : ChildrenOf(node, where)) {
      const std::string path = where + "/" + child.Name;
      const auto found = std::ranges::find(present, child.Name, &SceneObject::Name);
      // A node with "use" is made anew even if a child of that name exists.
      const bool is_present = found != present.end() && !child.Node->contains("use");
      const auto target = is_present ? *found : MakeObject(child, path);
      // Each present child is matched once, so a second entry of the same name takes the next such
      // child or makes a new one. The target was copied out before this, as erasing invalidates
      // the iterator.
      if (is_present) present.erase(found);
      target->GetTransform()->SetParent(object.GetTransform(), Placement::KeepLocal);
      Describe(*target, *child.Node, path);
    }
  }

  std::vector<NamedNode> ChildrenOf(const Json& node, const std::string& where) {
    std::vector<NamedNode> children;
    WithKey(node, "children", where, [&](const Json& json) { children = ListChildren(json); });
    return children;
  }

  void WithKey(const Json& node, const std::string& key, const std::string& where, const auto& use) {
    // An absent key does nothing. At the top of a scene `where` is empty, and the message has the
    // key alone.
    if (node.contains(key)) values_.Attempt(where.empty() ? key : where + ": " + key, [&] { use(node[key]); });
  }

  void SetMembers() {
    // The lookup refers to this reader and to a local of the loop, so it must be dropped on every
    // way out, a thrown fault included.
    const ScopeExit forget([this] { values_.FindNode = nullptr; });
    for (const auto& [component, members, where] : unfilled_) {
      const Handle<SceneObject> owner = component->GetSceneObject();
      // Paths are relative to the object that holds the component being filled.
      values_.FindNode = [&](std::string_view path) { return Follow(owner, path); };
      values_.Fill(component, *members, where);
      // Taken after each component, so that what its handles refer to is kept by its own object
      // and not by another.
      for (const auto& used : values_.TakeWeaklyHeld()) owner->Keep(used);
    }
  }

  Handle<SceneObject> Follow(Handle<SceneObject> start, std::string_view path) const {
    // In a scene, null stands for the top, above the roots.
    Handle<Transform> node = start->GetTransform();
    // "/a/b" starts at a template's root and finds its child "a"; in a scene, "a" is one of the
    // roots.
    if (path.starts_with('/')) node = template_root_ ? template_root_->GetTransform() : nullptr;
    for (const std::string& step : Split(path, '/', EmptyPieces::Drop)) {
      if (step == ".") continue;
      if (step == ".." && node) {
        // Going up from a scene's root gives null, so "../Other" there finds the root "Other". In
        // a template the same path finds nothing, as the list of scene roots is empty.
        node = node->Parent();
      } else {
        node = node ? node->Find(step) : SceneRoot(step);
        if (!node) return nullptr;
      }
    }
    return node ? node->GetSceneObject() : nullptr;
  }

  Handle<Transform> SceneRoot(const std::string& name) const {
    const auto found = std::ranges::find(scene_roots_, name, &SceneObject::Name);
    return found == scene_roots_.end() ? nullptr : (*found)->GetTransform();
  }

  ValueReader& values_;
  // Stays null while a scene is read, which is how Follow tells the two apart.
  std::shared_ptr<SceneObject> template_root_;
  std::vector<std::shared_ptr<SceneObject>> scene_roots_;
  std::vector<Unfilled> unfilled_;
};

}  // namespace

std::shared_ptr<SceneObject> ReadTemplate(const Json& json, const std::string& name, ValueReader& reader) {
  return TreeReader(reader).ReadTemplate(json, name);
}

std::vector<std::shared_ptr<SceneObject>> ReadSceneRoots(const Json& json, ValueReader& reader) {
  return TreeReader(reader).ReadScene(json);
}

}  // namespace Engine
