#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/reflection/Annotation.h"
#include "base/values/Value.h"

namespace Engine {

enum class MemberKind { Field, Property, Method };
enum class Visibility { Public, Protected, Private };

/// A field, property or method of a registered class. Members live as long as the process.
///
/// `instance` is the object or record to work on; a static member ignores it. Values must have the exact type:
/// nothing is converted, and a mismatch is an `InvalidCastError`.
class Member {
 public:
  const std::string& Name() const { return name_; }
  MemberKind Kind() const { return kind_; }
  Visibility Access() const { return access_; }
  bool IsPublic() const { return access_ == Visibility::Public; }
  bool IsStatic() const { return is_static_; }
  const Type& DeclaringType() const { return *declaring_type_; }

  /// A field's or property's type; a method's result type.
  const Type& ValueType() const { return *value_type_; }
  const std::vector<const Type*>& Parameters() const { return parameters_; }

  bool CanRead() const { return read_.Thunk != nullptr; }
  bool CanWrite() const { return write_.Thunk != nullptr; }
  /// Whether the member is part of an object's own state, which a clone takes over.
  bool IsStored() const;

  /// The member's own annotations, then those of the members that it overrides.
  Annotations AllAnnotations() const;

  template <class T>
  const T* FindAnnotation() const {
    return Engine::FindAnnotation<T>(AllAnnotations());
  }

  /// Reads a field or property.
  Value Get(const Value& instance) const;
  /// Writes a field or property of an object.
  void Set(const Value& instance, const Value& value) const;
  /// A copy of `record` with this field or property changed.
  Value Replaced(const Value& record, const Value& value) const;
  /// Calls a method. `ArgumentError` unless there is one argument for each parameter.
  Value Call(const Value& instance, std::span<const Value> arguments = {}) const;

  /// A pointer to a member or a function with its type erased, and the function that knows the type.
  struct Accessor {
    Value (*Thunk)(const Accessor& accessor, void* self, std::span<const Value> arguments) = nullptr;
    alignas(void*) std::byte Pointer[2 * sizeof(void*)] = {};
  };

 private:
  friend class TypeBuilder;

  Value Invoke(const Accessor& accessor, const Value& instance, std::span<const Value> arguments) const;

  std::string name_;
  MemberKind kind_ = MemberKind::Field;
  Visibility access_ = Visibility::Public;
  bool is_static_ = false;
  bool is_transient_ = false;
  const Type* declaring_type_ = nullptr;
  const Type* value_type_ = nullptr;
  std::vector<const Type*> parameters_;
  Annotations annotations_;
  Accessor read_;
  Accessor write_;
  Accessor call_;
};

}  // namespace Engine
