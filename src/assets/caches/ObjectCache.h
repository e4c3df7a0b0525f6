#pragma once

#include "base/objects/Object.h"
#include "foundation/objects/ReleaseList.h"

namespace RQFrame {

/// A bounded list that holds one reference on each of its objects, and drops the oldest first. Main thread only.
class ObjectCache : public Object, public IReleaseList {
 public:
  explicit ObjectCache(int capacity) : Capacity(capacity) {}

  int Capacity;

  /// Makes room and then retains the object. Null, and an object that is in the cache, change nothing.
  virtual void AddToCache(const ReleaseList::Entry& object);
  /// Releases the object if it is in the cache.
  virtual void removeFromCache(const ReleaseList::Entry& object);
  /// Drops objects while the cache is full.
  virtual void CheckCapacity();
  virtual bool isCacheFull() const { return std::ssize(AutoReleaseList) >= Capacity; }
  /// The place of the object to drop next.
  virtual int findOldestIndex() const { return 0; }

 protected:
  /// The object to drop next; null when there is room, or nothing to drop.
  ReleaseList::Entry NextToDrop() const;
};

}  // namespace RQFrame
