#pragma once

#include <string>
#include <vector>

#include "base/reflection/Type.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// The base of the member annotations that `BindingHelper` collects.
class CustomAttribute : public Annotation {};

/// Has a component's member filled, before `OnInit`, with the scene object, node or component at a path below the
/// component's own node (see `UIBindingHelper::Find`):
///
///     RQ_CLASS(Shop, RQBehaviour).Field("Title", &Shop::Title).With(BindAttribute("head/title"));
class BindAttribute : public CustomAttribute {
 public:
  BindAttribute() = default;
  explicit BindAttribute(std::string path) : name(std::move(path)) {}

  std::string name;
};

/// A member with all its annotations, inherited ones included.
struct MemberAttributeInfo {
  const Member* memberInfo = nullptr;
  Annotations attributes;

  /// The annotations of that class or a subclass.
  Annotations GetAttributes(const Type& type) const;
  /// The first of them; null when there is none.
  const Annotation* GetAttribute(const Type& type) const;

  template <class T>
  const T* GetAttribute() const {
    return FindAnnotation<T>(attributes);
  }
};

struct BindingHelper {
  /// The instance members that the class can see and that carry a `CustomAttribute`. The list is made once for each
  /// class and never changes. Main thread only.
  static const std::vector<MemberAttributeInfo>& GetMemberInfosWithAttribute(const Type& type);
};

}  // namespace RQFrame
