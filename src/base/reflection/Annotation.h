#pragma once

#include <memory>
#include <vector>

#include "base/objects/Object.h"

namespace Engine {

/// The base of the marks that a registration puts on a class or a member, with `.With(BindAttribute("title"))`.
class Annotation : public Object {};

using Annotations = std::vector<std::shared_ptr<const Annotation>>;

/// The first annotation of class `T` or a subclass; null when there is none.
template <std::derived_from<Annotation> T>
const T* FindAnnotation(const Annotations& annotations) {
  for (const auto& annotation : annotations) {
    if (const auto* found = dynamic_cast<const T*>(annotation.get())) return found;
  }
  return nullptr;
}

}  // namespace Engine
