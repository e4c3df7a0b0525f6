#pragma once

#include "base/Errors.h"

// The framework's namespaces speak the engine's vocabulary (`Handle`, `Value`, `Steps`) without a prefix.

namespace RQFrame {
using namespace Engine;
}

namespace RQAction {
using namespace RQFrame;
}

namespace gd {
using namespace Engine;
}

namespace gk {
using namespace Engine;
}
