#pragma once

#include <string_view>
#include <vector>

#include "base/reflection/Type.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// One set of rules for reading, writing and typing fields, properties and methods. Nothing is converted, and nothing
/// is caught. Main thread only.
struct ReflectionExt {
  /// The first annotation of class `T` on a `Member` or a `Type`, inherited ones included; else null.
  template <class T>
  static const T* GetAttribute(const auto& memberOrType) {
    return memberOrType.template FindAnnotation<T>();
  }

  /// The same for the object's public member of that name.
  template <class T>
  static const T* GetAttribute(const Value& instance, std::string_view memberName) {
    const Member* member = GetRuntimeMember(ClassOfValue(instance), memberName);
    return member ? GetAttribute<T>(*member) : nullptr;
  }

  template <class T>
  static bool HasAttribute(const auto& memberOrType) {
    return GetAttribute<T>(memberOrType) != nullptr;
  }

  /// The public members, through `ReflectionCache`.
  static const std::vector<const Member*>& GetRuntimeMembers(const Type& type);
  static const Member* GetRuntimeMember(const Type& type, std::string_view name);

  /// A field's or property's value; a method is called without arguments.
  static Value GetMemberValue(const Member& member, const Value& instance);
  /// Null when the object has no public member of that name.
  static Value GetMemberValue(const Value& instance, std::string_view propertyName);

  template <class T>
  static T GetMemberValue(const Member& member, const Value& instance) {
    return GetMemberValue(member, instance).As<T>();
  }

  /// Sets a field or property. A method is called: with the value if it takes parameters, else without.
  static void SetMemberValue(const Member& member, const Value& instance, const Value& value);

  /// What reading the member gives; for a method, its result.
  static const Type& GetMemberType(const Member& member) { return member.ValueType(); }
  /// What writing the member takes; for a method, its first parameter. Null when there is none, and for null.
  static const Type* GetParamaterType(const Member* member);

  static bool IsAssignable(const Type& desiredType, const Value& value) { return value.IsA(desiredType); }
  static bool IsEnum(const Type& type) { return type.Kind() == TypeKind::Enumeration; }

 private:
  static const Type& ClassOfValue(const Value& instance);
};

}  // namespace RQFrame
