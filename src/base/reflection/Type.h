#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/reflection/Member.h"
#include "base/values/Value.h"

namespace Engine {

class Module;

/// A class, interface, enumeration or value type at run time. There is one `Type` for each, for the life of the
/// process, so types compare by address. Every C++ type has one, with its name and bases; registering it (Register.h)
/// adds members, annotations and a factory, and lets it be found by name.
class Type {
 public:
  struct Enumerator {
    std::string Name;
    int64_t Number;
  };

  Type(const Type&) = delete;
  Type& operator=(const Type&) = delete;

  /// The registered type of that full name in the first module that has one; else null.
  static const Type* Find(std::string_view full_name);

  /// "RQFrame.Timer".
  const std::string& FullName() const { return full_name_; }
  /// "Timer".
  const std::string& Name() const { return name_; }
  TypeKind Kind() const { return operations_.Kind; }
  /// A class or an interface: its values are objects.
  bool IsReference() const { return Kind() == TypeKind::Class || Kind() == TypeKind::Interface; }
  bool IsPublic() const { return is_public_; }
  /// Null for a type that is not registered.
  const Module* DeclaringModule() const { return module_; }

  /// Null for `Object` and for whatever is not a class.
  const Type* Base() const { return base_; }
  /// Every interface, inherited ones included.
  std::vector<const Type*> Interfaces() const;
  /// Whether this type is `other`, derives from it or implements it.
  bool IsA(const Type& other) const;

  bool CanCreate() const { return factory_ != nullptr; }
  /// `New<T>()` of a registered class with a default constructor; else `InvalidOperationError`.
  std::shared_ptr<Object> Create() const;
  /// Zero, "", an empty list or a default record; null for classes and for types without a default.
  Value DefaultValue() const;

  /// In order of registration.
  const std::deque<Member>& DeclaredMembers() const { return members_; }
  /// What the class itself can see: its own members, then those of each base in turn, but for the bases' private,
  /// static and overridden ones.
  std::vector<const Member*> Members() const;
  /// The first member of that name in the class or a base, of any visibility; else null.
  const Member* FindMember(std::string_view name) const;
  /// The state that a clone takes over, base class first.
  std::vector<const Member*> StoredMembers() const;

  /// The class's own annotations, then those of its bases.
  Annotations AllAnnotations() const;

  template <class T>
  const T* FindAnnotation() const {
    return Engine::FindAnnotation<T>(AllAnnotations());
  }

  // Enumerations and integers.

  const std::vector<Enumerator>& Enumerators() const { return enumerators_; }
  /// The name of the value, the names of its flags ("Left, Top"), or else the number.
  std::string EnumeratorText(int64_t number) const;
  /// Reads a name, names joined by commas, or a number. Case matters.
  std::optional<Value> ParseEnumerator(std::string_view text) const;
  /// The integer, boolean or enumeration of this type with that number, cut to the type's width.
  Value FromInteger(int64_t number) const;

  // Lists (`std::vector`).

  const Type& Element() const;
  ValueList ToList(const Value& list) const;
  Value FromList(const ValueList& elements) const;

  bool operator==(const Type& other) const { return this == &other; }

 private:
  friend class Member;
  friend class TypeBuilder;
  friend class TypeTable;
  friend class Value;

  Type() = default;
  void Rename(std::string full_name);
  void RequireKind(TypeKind kind) const;

  std::string full_name_;
  std::string name_;
  TypeOperations operations_;
  const Type* base_ = nullptr;
  std::vector<const Type*> ancestors_;  // every base class and interface
  const Module* module_ = nullptr;
  bool is_public_ = true;
  bool is_flags_ = false;
  std::shared_ptr<Object> (*factory_)() = nullptr;
  void* (*from_object_)(Object*) = nullptr;
  std::deque<Member> members_;
  Annotations annotations_;
  std::vector<Enumerator> enumerators_;
};

}  // namespace Engine
