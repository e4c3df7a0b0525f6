/*
 * Keeps one changeable record of device facts for the process.
 */
#include "engine/app/Device.h"

#include "base/ProcessWide.h"

namespace Engine {

DeviceFacts& Device::Facts() { return ProcessWide<DeviceFacts>(); }

}  // namespace Engine
