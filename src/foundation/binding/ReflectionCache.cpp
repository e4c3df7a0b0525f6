#include "foundation/binding/ReflectionCache.h"

#include "base/ProcessWide.h"
#include "foundation/binding/Cammand.h"

namespace RQFrame {

const ReflectionCache& ReflectionCache::Get(const Engine::Type& type) {
  return ProcessWide<std::unordered_map<const Engine::Type*, ReflectionCache>>().try_emplace(&type, type).first->second;
}

ReflectionCache::ReflectionCache(const Engine::Type& type) : type_(type) {
  for (const Member* member : type.Members()) {
    if (!member->IsPublic()) continue;
    members_.push_back(member);
    by_name_.try_emplace(member->Name(), member);
    if (member->Kind() == MemberKind::Method && member->FindAnnotation<CmdAttribute>()) commands_.push_back(member);
  }
}

const Member* ReflectionCache::GetMember(std::string_view name) const {
  const auto found = by_name_.find(name);
  return found == by_name_.end() ? nullptr : found->second;
}

}  // namespace RQFrame
