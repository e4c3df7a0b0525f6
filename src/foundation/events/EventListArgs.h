#pragma once

#include <cstdint>

#include "base/objects/Delegate.h"
#include "base/values/Value.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// The arguments of one trigger. Null arguments are dropped, so the later ones move up.
class EventListArgs {
 public:
  ValueList listArgs;

  static EventListArgs NewInstance(const ValueList& arguments);

  /// Null is dropped.
  void Push(Value argument);
  int32_t Length() const { return static_cast<int32_t>(listArgs.size()); }
  /// Null past the end; `OutOfRangeError` for a negative index.
  Value operator[](int32_t index) const;
};

using EventNotifyCallback = Delegate<void(EventListArgs&)>;

}  // namespace RQFrame
