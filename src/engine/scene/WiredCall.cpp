/*
 * Carries out calls wired by method name, looking each up through reflection at its turn, so those
 * before a missing method have already run.
 */
#include "engine/scene/WiredCall.h"

#include "base/reflection/Register.h"

namespace Engine {

RQ_CLASS(WiredCall).Field("Target", &WiredCall::Target).Field("Method", &WiredCall::Method);

void MakeWiredCalls(std::vector<WiredCall> calls, const Value& argument) {
  for (const auto& [target, name] : calls) {
    if (!target) continue;
    const Member* method = target->GetClass().FindMember(name);
    if (!method) throw MissingMemberError(target->ToString() + " has no method " + name);
    // A method without parameters gets an empty span.
    method->Call(target, std::span(&argument, method->Parameters().empty() ? 0 : 1));
  }
}

}  // namespace Engine
