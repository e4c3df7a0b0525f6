#pragma once

#include "foundation/Vocabulary.h"

namespace RQAction {

/// An action has no reverse.
RQ_DECLARE_ERROR(NotImplementedError, NotSupportedError);
RQ_DECLARE_ERROR(DivideByZeroError, ArgumentError);

}  // namespace RQAction
