#include "foundation/objects/ReleaseList.h"

#include "base/objects/Object.h"

namespace RQFrame {
namespace {

std::string TextOf(IReleaseList& owner) {
  const Object* object = Cast<Object>(&owner);
  return object ? object->ToString() : DottedName(typeid(owner));
}

/// Keeps an owner in memory while an entry's `Dispose` may drop the last reference to it.
std::shared_ptr<Object> Pin(IReleaseList& owner) {
  Object* object = Cast<Object>(&owner);
  return object ? object->weak_from_this().lock() : nullptr;
}

}  // namespace

void ReleaseList::Add(Entry object) {
  if (!object) throw NullReferenceError("the object to add is null");
  const auto entry = entries_.insert(entries_.end(), std::move(object));
  positions_.emplace(entry->get(), entry);
}

void ReleaseList::Remove(const Entry& object) {
  const auto first = positions_.lower_bound(object.get());
  if (first == positions_.end() || first->first != object.get()) return;
  const auto entry = first->second;
  positions_.erase(first);
  entries_.erase(entry);
}

ReleaseList::Entry ReleaseList::TakeLast() {
  if (entries_.empty()) return nullptr;
  Entry last = std::move(entries_.back());
  positions_.erase(std::prev(positions_.upper_bound(last.get())));
  entries_.pop_back();
  return last;
}

void ExtendReleaseList::addToReleaseList(IReleaseList* owner, const ReleaseList::Entry& object) {
  if (!owner) return;
  owner->AutoReleaseList.Add(object);
  object->RefName = TextOf(*owner);
}

void ExtendReleaseList::addToReleaseListAndRetain(IReleaseList* owner, const ReleaseList::Entry& object) {
  if (!owner) return;
  ExtendRefCount::Retain(object);
  addToReleaseList(owner, object);
}

void ExtendReleaseList::removeFromReleaseList(IReleaseList* owner, const ReleaseList::Entry& object) {
  if (owner) owner->AutoReleaseList.Remove(object);
}

void ExtendReleaseList::removeFromReleaseListAndRelease(IReleaseList* owner, ReleaseList::Entry object) {
  if (!owner) return;
  const auto pin = Pin(*owner);
  ExtendRefCount::Release(object);
  removeFromReleaseList(owner, object);
}

void ExtendReleaseList::DisposeReleaseList(IReleaseList* owner) {
  if (!owner) return;
  const auto pin = Pin(*owner);
  while (auto last = owner->AutoReleaseList.TakeLast()) ExtendRefCount::Release(std::move(last));
}

}  // namespace RQFrame
