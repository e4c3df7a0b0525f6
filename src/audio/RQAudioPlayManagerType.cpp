/*
 * Registers the two play modes by name with the reflection system.
 */
#include "audio/RQAudioPlayManagerType.h"

#include "base/reflection/Register.h"

namespace RQFrame {

RQ_ENUM(RQAudioPlayManagerType, LOOP, ONCE);

}  // namespace RQFrame
