/*
 * Binds ClientConfig during static initialization; only the call's effect matters.
 */
#include "client/ClientConfig.h"

namespace RQFrame {

[[maybe_unused]] static const bool kIsBound = RQFrameConfig::bindConfig<ClientConfig>(Priority2());

}  // namespace RQFrame
