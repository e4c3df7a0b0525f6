#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/reflection/Annotation.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Marks a class whose instances enter the `ObjectRegistor` when they are made. Its subclasses inherit the mark.
class ObjectRegistAttribute : public Annotation {};

/// Live objects of one class or interface by the short name of their own class, one to a name. It keeps none of them
/// alive, and a destroyed component counts as gone. Main thread only.
class ObjectRegistorEntry {
 public:
  explicit ObjectRegistorEntry(const Engine::Type& type) : type_(type) {}

  const Engine::Type& Type() const { return type_; }

  /// An object that is not a `Type` is ignored. One that finds its name taken replaces the other, with a warning.
  void AddInstance(Object& object);
  /// Leaves the entry alone when a newer instance has taken it over.
  void RemoveInstance(const Object& object);

  /// Null when there is no such object, or it is not a `T`.
  template <class T>
  std::shared_ptr<T> GetInstance(std::string_view clsName) {
    return Cast<T>(Find(clsName));
  }

 private:
  std::shared_ptr<Object> Find(std::string_view name);

  const Engine::Type& type_;
  std::map<std::string, std::weak_ptr<Object>, std::less<>> objects_;
};

/// The two registries in which a template's binders find, by name, objects that are made at run time.
class ObjectRegistor {
 public:
  using Registry = std::shared_ptr<ObjectRegistorEntry>;

  /// Of `ICammandProvider`s.
  static Registry CmdObjsResistor() { return Commands(); }
  static void SetCmdObjsResistor(Registry registry) { Commands() = std::move(registry); }

  /// Of `ObservableObject`s.
  static Registry ModelObjsResistor() { return Models(); }
  static void SetModelObjsResistor(Registry registry) { Models() = std::move(registry); }

  /// `CmdObjsResistor` when the object's class carries `ObjectRegistAttribute`; else null.
  static Registry CommandRegistryFor(const Object& object);

 private:
  static Registry& Commands();
  /// Defined beside `ObservableObject`.
  static Registry& Models();
};

}  // namespace RQFrame
