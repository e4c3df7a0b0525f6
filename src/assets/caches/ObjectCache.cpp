/*
 * Holds counted references in a list and keeps that list within its limit: an add first drops
 * objects until there is room. Subclasses set the policy by overriding the tests for fullness and
 * for the next object to go.
 */
#include "assets/caches/ObjectCache.h"

namespace RQFrame {

void ObjectCache::AddToCache(const ReleaseList::Entry& object) {
  if (!object || AutoReleaseList.Contains(object)) return;
  CheckCapacity();
  ExtendReleaseList::addToReleaseListAndRetain(this, object);
}

void ObjectCache::removeFromCache(const ReleaseList::Entry& object) {
  if (!AutoReleaseList.Contains(object)) return;
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the argument may be the list's own entry
  const ReleaseList::Entry held = object;
  AutoReleaseList.Remove(held);
  ExtendRefCount::Release(held);
}

void ObjectCache::CheckCapacity() {
  while (const auto oldest = NextToDrop()) ObjectCache::removeFromCache(oldest);
}

ReleaseList::Entry ObjectCache::NextToDrop() const {
  if (!isCacheFull()) return nullptr;
  const int index = findOldestIndex();
  // With a capacity of 0 an empty list still counts as full; index 0 then fails the range test,
  // and the null ends the loop in CheckCapacity.
  return index >= 0 && index < std::ssize(AutoReleaseList) ? *std::next(AutoReleaseList.begin(), index) : nullptr;
}

}  // namespace RQFrame
