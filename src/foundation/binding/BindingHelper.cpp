#include "foundation/binding/BindingHelper.h"

#include <unordered_map>

#include "base/ProcessWide.h"

namespace RQFrame {
namespace {

std::vector<MemberAttributeInfo> ListAnnotatedMembers(const Type& type) {
  std::vector<MemberAttributeInfo> annotated;
  for (const Member* member : type.Members()) {
    if (member->IsStatic() || !member->FindAnnotation<CustomAttribute>()) continue;
    annotated.push_back({member, member->AllAnnotations()});
  }
  return annotated;
}

}  // namespace

Annotations MemberAttributeInfo::GetAttributes(const Type& type) const {
  Annotations matching = attributes;
  std::erase_if(matching, [&](const auto& annotation) { return !annotation->IsA(type); });
  return matching;
}

const Annotation* MemberAttributeInfo::GetAttribute(const Type& type) const {
  const Annotations matching = GetAttributes(type);
  return matching.empty() ? nullptr : matching.front().get();
}

const std::vector<MemberAttributeInfo>& BindingHelper::GetMemberInfosWithAttribute(const Type& type) {
  auto& cache = ProcessWide<std::unordered_map<const Type*, std::vector<MemberAttributeInfo>>>();
  const auto [entry, is_new] = cache.try_emplace(&type);
  if (is_new) entry->second = ListAnnotatedMembers(type);
  return entry->second;
}

}  // namespace RQFrame
