#pragma once

#include "base/reflection/Annotation.h"
#include "foundation/scene/RQRegistBehaviour.h"
#include "ui/binding/IObservableModel.h"

namespace RQFrame {

/// Has `RQUIBehaviour::InitObjectProperty` fill a property, or a field that stands for one, with the scene object of
/// this name or with its component of the member's class:
///
///     RQ_CLASS(Shop, RQUIBehaviour).Field("Title", &Shop::Title).With(UIObjectAttribute("title"));
class UIObjectAttribute : public Annotation {
 public:
  explicit UIObjectAttribute(std::string objName) : ObjectName(std::move(objName)) {}

  std::string ObjectName;
};

/// The base of screen scripts that reach their widgets through members marked with `UIObjectAttribute`.
class RQUIBehaviour : public RQRegistBehaviour {
 public:
  /// Fills the marked members, once. Creation does it; a script that may be used earlier calls it itself.
  void InitObjectProperty();
  /// Fills the marked members of any object: from the root's `SceneObjectList` if it has one, and only otherwise from
  /// the tree below it. A name that is not found leaves its member alone; a missing component makes it null.
  static void InitObjectProperty(const Value& obj, Handle<SceneObject> root);

  // Searches below a node, in the order of `SceneObjectUtils::FindChildByName`. Null when nothing has the name.

  static Handle<Transform> FindTransform(Handle<Transform> root, std::string_view name);
  static Handle<SceneObject> GetChild(Handle<Transform> root, std::string_view name);
  Handle<SceneObject> GetChild(std::string_view name) const { return GetChild(GetTransform(), name); }

  template <class T>
  static Handle<T> GetChildComponent(Handle<Transform> root, std::string_view name) {
    const auto child = GetChild(root, name);
    return child ? child->GetComponent<T>() : nullptr;
  }
  template <class T>
  Handle<T> GetChildComponent(std::string_view name) const {
    return GetChildComponent<T>(GetTransform(), name);
  }

  /// Gives the model to every binder at or below this object, active or not, whose `ModelFullName` suits it.
  void SetBindersModel(const std::shared_ptr<IObservableModel>& model);
  /// Whether the class, or a base of it other than `Object`, has that full name.
  static bool IsSameModel(std::string_view binderModelFullName, const Type& setModelType);

 protected:
  void OnCreated() override;

 private:
  bool property_inited_ = false;
};

}  // namespace RQFrame
