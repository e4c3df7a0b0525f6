/*
 * Looks a member up by name through reflection at each call, then reads, calls, sets or starts it
 * on the wrapped object. Reads and commands share `Find`, which reports an unknown name, and
 * `ArgumentFor`, which fits the argument to the member.
 */
#include "ui/binding/ModelBinder.h"

#include "base/text/Format.h"
#include "engine/EngineLog.h"
#include "engine/scene/Scene.h"
#include "foundation/binding/ConverterHelper.h"
#include "foundation/binding/ReflectionExt.h"

namespace RQFrame {
namespace {

bool IsRoutine(const Member& member) {
  return member.Kind() == MemberKind::Method && member.ValueType() == TypeOf<Steps>();
}

Value ArgumentFor(const Member& member, const Value& given) {
  return ConverterHelper::ConvertTo(ReflectionExt::GetParamaterType(&member), given);
}

}  // namespace

ModelBinder::ModelBinder(Value instance) : instance_(std::move(instance)) {
  if (instance_.IsNull()) throw ArgumentNullError("instance");
}

Value ModelBinder::GetValue(std::string_view memberName, const Value& paramater) {
  const Member* member = Find(memberName);
  if (!member) return nullptr;
  const Value instance = instance_;  // the member may dispose this binder
  // A null argument counts as none, even for a method that has parameters.
  if (paramater.IsNull() || member->Parameters().empty()) return ReflectionExt::GetMemberValue(*member, instance);
  return member->Call(instance, std::array{ArgumentFor(*member, paramater)});
}

void ModelBinder::Command(std::string_view memberName, const Value& paramater) {
  const Member* member = Find(memberName);
  if (!member) return;
  const Value instance = instance_;
  // The conversion comes before anything runs, so a failed one leaves the object untouched.
  const Value argument = ArgumentFor(*member, paramater);
  const auto host = Cast<Component>(instance.AsObject());
  // A routine needs a live component as its host. Other members, and routines without such a host,
  // go to `SetMemberValue`.
  if (!IsRoutine(*member) || !IsAlive(host)) return ReflectionExt::SetMemberValue(*member, instance, argument);

  if (!host->GetSceneObject()->ActiveSelf()) EngineLog::Error("Behavior is inactive ! " + host->ToString());
  host->StartRoutineByName(memberName, argument);
}

const Member* ModelBinder::Find(std::string_view name) const {
  // After `Dispose` this returns before the error line, so late calls stay quiet.
  if (instance_.IsNull()) return nullptr;
  const Type& type = *instance_.GetType();
  const Member* member = ReflectionExt::GetRuntimeMember(type, name);
  if (!member) EngineLog::Error(Concat("Member not found ! ", name, " ", type.FullName()));
  return member;
}

}  // namespace RQFrame
