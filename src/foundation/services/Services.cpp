#include "foundation/services/Services.h"

#include "base/ProcessWide.h"
#include "foundation/services/ServiceTable.h"

namespace RQFrame {

void Services::AddService(const Type& type, IService* service) { ProcessWide<ServiceTable>().Add(type, service); }

IService* Services::GetService(const Type& type) { return ProcessWide<ServiceTable>().Find(type); }

}  // namespace RQFrame
