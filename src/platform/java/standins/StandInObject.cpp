#include "platform/java/standins/StandInObject.h"

#include <algorithm>

#include "base/text/Format.h"
#include "platform/java/JavaListener.h"

namespace Engine {
namespace {

bool Suits(const Value& argument, JavaKind kind) {
  switch (kind) {
    case JavaKind::Boolean:
      return argument.Is<bool>();
    case JavaKind::Integer:
      return argument.Is<int32_t>();
    case JavaKind::Long:
      return argument.Is<int64_t>();
    case JavaKind::Text:
      return argument.IsNull() || argument.Is<std::string>();
    case JavaKind::Reference:
      return argument.IsNull() || argument.Is<std::shared_ptr<JavaReference>>();
    case JavaKind::Listener:
      return argument.IsNull() || argument.Is<std::shared_ptr<JavaListener>>();
  }
  return false;
}

/// A field's type shows in what it holds. One that holds null has an object's type.
bool FitsField(const Value& held, const Value& given) {
  for (const JavaKind kind : {JavaKind::Boolean, JavaKind::Integer, JavaKind::Long}) {
    if (Suits(held, kind) || Suits(given, kind)) return Suits(held, kind) && Suits(given, kind);
  }
  for (const JavaKind kind : {JavaKind::Text, JavaKind::Listener, JavaKind::Reference}) {
    if (!held.IsNull() && Suits(held, kind)) return Suits(given, kind);
  }
  return Suits(given, JavaKind::Text) || Suits(given, JavaKind::Listener) || Suits(given, JavaKind::Reference);
}

}  // namespace

StandInMethod::Body StandInMethod::Answers(Value answer) {
  return [answer = std::move(answer)](StandInObject&, JavaArguments) { return answer; };
}

std::shared_ptr<StandInObject> StandInObject::Make(std::string class_name, Members members) {
  return New<StandInObject>(std::move(class_name), std::move(members));
}

StandInObject::StandInObject(std::string class_name, Members members)
    : class_name_(std::move(class_name)), fields_(std::move(members.Fields)) {
  for (StandInMethod& method : members.Methods) methods_.emplace(method.Name, std::move(method));
}

Value StandInObject::Call(std::string_view method, JavaArguments arguments) {
  const auto found = methods_.find(method);
  if (found == methods_.end() || !std::ranges::equal(arguments, found->second.Parameters, Suits)) {
    throw JavaError(Concat("java.lang.NoSuchMethodError: ", class_name_, ".", method));
  }
  return found->second.Run ? found->second.Run(*this, arguments) : Value();
}

Value StandInObject::GetField(std::string_view field) {
  const std::scoped_lock lock(fields_mutex_);
  return FieldNamed(field);
}

void StandInObject::SetField(std::string_view field, Value value) {
  const std::scoped_lock lock(fields_mutex_);
  Value& held = FieldNamed(field);
  // JNI finds a field by its name and type, so a value of another type misses it.
  if (!FitsField(held, value)) throw JavaError(Concat("java.lang.NoSuchFieldError: ", class_name_, ".", field));
  std::swap(held, value);  // what the field held goes after the lock
}

Value& StandInObject::FieldNamed(std::string_view field) {
  const auto found = fields_.find(std::string(field));
  if (found == fields_.end()) throw JavaError(Concat("java.lang.NoSuchFieldError: ", class_name_, ".", field));
  return found->second;
}

}  // namespace Engine
