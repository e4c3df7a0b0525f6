#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/reflection/Type.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// The public members of one class, listed once and kept for the life of the process. Main thread only.
class ReflectionCache {
 public:
  static const ReflectionCache& Get(const Engine::Type& type);

  template <class T>
  static const ReflectionCache& Get() {
    return Get(TypeOf<T>());
  }

  explicit ReflectionCache(const Engine::Type& type);

  const Engine::Type& Type() const { return type_; }
  /// The instance members, own and inherited, and the class's own static ones.
  const std::vector<const Member*>& Members() const { return members_; }
  /// The methods among them that carry `CmdAttribute`.
  const std::vector<const Member*>& CmdMembers() const { return commands_; }

  /// The first member of exactly that name; null when there is none.
  const Member* GetMember(std::string_view name) const;

 private:
  const Engine::Type& type_;
  std::vector<const Member*> members_;
  std::vector<const Member*> commands_;
  std::unordered_map<std::string_view, const Member*> by_name_;
};

}  // namespace RQFrame
