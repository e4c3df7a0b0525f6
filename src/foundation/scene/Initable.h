#pragma once

#include "foundation/Vocabulary.h"

namespace RQFrame {

/// A component that can be initialised ahead of the engine's creation hook, which waits for an active object.
class Initable {
 public:
  virtual ~Initable() = default;

  /// Only the first call does anything.
  virtual void Init() = 0;
};

}  // namespace RQFrame
