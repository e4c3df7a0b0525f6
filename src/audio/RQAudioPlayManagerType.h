#pragma once

#include "foundation/Vocabulary.h"

namespace RQFrame {

enum class RQAudioPlayManagerType {
  /// Until it is stopped.
  LOOP,
  ONCE,
};

}  // namespace RQFrame
