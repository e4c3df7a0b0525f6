#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/Vocabulary.h"

namespace RQFrame {

/// An object that its holders count by hand, through `ExtendRefCount`. The count decides when `Dispose` runs and never
/// frees memory. Main thread only.
class IRefDisposable {
 public:
  virtual ~IRefDisposable() = default;

  int32_t RefCount = 0;
  /// The text of the last owner that put the object in its release list.
  std::optional<std::string> RefName;

  virtual void Dispose() = 0;
};

/// Both operations throw `NullReferenceError` for null.
struct ExtendRefCount {
  static void Retain(const std::shared_ptr<IRefDisposable>& object);
  /// Disposes the object when its count becomes exactly 0. The count has no floor.
  static void Release(std::shared_ptr<IRefDisposable> object);
};

}  // namespace RQFrame
