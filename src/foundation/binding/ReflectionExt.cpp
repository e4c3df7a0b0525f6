#include "foundation/binding/ReflectionExt.h"

#include "foundation/binding/ReflectionCache.h"

namespace RQFrame {

const std::vector<const Member*>& ReflectionExt::GetRuntimeMembers(const Type& type) {
  return ReflectionCache::Get(type).Members();
}

const Member* ReflectionExt::GetRuntimeMember(const Type& type, std::string_view name) {
  return ReflectionCache::Get(type).GetMember(name);
}

Value ReflectionExt::GetMemberValue(const Member& member, const Value& instance) {
  return member.Kind() == MemberKind::Method ? member.Call(instance) : member.Get(instance);
}

Value ReflectionExt::GetMemberValue(const Value& instance, std::string_view propertyName) {
  const Member* member = GetRuntimeMember(ClassOfValue(instance), propertyName);
  return member ? GetMemberValue(*member, instance) : Value();
}

void ReflectionExt::SetMemberValue(const Member& member, const Value& instance, const Value& value) {
  if (member.Kind() != MemberKind::Method) return member.Set(instance, value);
  member.Call(instance, {&value, member.Parameters().empty() ? 0u : 1u});
}

const Type* ReflectionExt::GetParamaterType(const Member* member) {
  if (!member) return nullptr;
  if (member->Kind() != MemberKind::Method) return &member->ValueType();
  return member->Parameters().empty() ? nullptr : member->Parameters().front();
}

const Type& ReflectionExt::ClassOfValue(const Value& instance) {
  if (instance.IsNull()) throw NullReferenceError("the instance is null");
  return *instance.GetType();
}

}  // namespace RQFrame
