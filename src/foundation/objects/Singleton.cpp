#include "foundation/objects/Singleton.h"

#include "base/reflection/Type.h"
#include "foundation/log/Log.h"

namespace RQFrame {

void SingletonBase::ReportSecondInstance(const Type& type) {
  Log::Error("[Singleton] Error must be singleton: " + type.FullName());
}

}  // namespace RQFrame
