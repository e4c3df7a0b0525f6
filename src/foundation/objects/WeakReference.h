#pragma once

#include <memory>

#include "foundation/Vocabulary.h"

namespace RQFrame {

/// A reference to a plain object that does not keep it in memory.
template <class T>
class WeakReference {
 public:
  WeakReference() = default;

  /// Nothing is ever resurrected here, so the flag changes nothing.
  WeakReference(const std::shared_ptr<T>& target, bool /*trackResurrection*/) : target_(target) {}

  /// Throws `ArgumentNullError` for null.
  WeakReference(const std::shared_ptr<T>& target) : target_(target) {
    if (!target) throw ArgumentNullError("target");
  }

  /// Null once the object has gone.
  std::shared_ptr<T> Target() const { return target_.lock(); }
  void SetTarget(const std::shared_ptr<T>& target) { target_ = target; }

  operator std::shared_ptr<T>() const { return Target(); }

 private:
  std::weak_ptr<T> target_;
};

}  // namespace RQFrame
