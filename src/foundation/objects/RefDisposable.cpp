#include "foundation/objects/RefDisposable.h"

namespace RQFrame {

void ExtendRefCount::Retain(const std::shared_ptr<IRefDisposable>& object) {
  if (!object) throw NullReferenceError("the object to retain is null");
  ++object->RefCount;
}

// By value: `Dispose` may drop the very reference that the caller passed.
void ExtendRefCount::Release(std::shared_ptr<IRefDisposable> object) {
  if (!object) throw NullReferenceError("the object to release is null");
  if (--object->RefCount == 0) object->Dispose();
}

}  // namespace RQFrame
