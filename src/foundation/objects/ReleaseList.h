#pragma once

#include <list>
#include <map>
#include <memory>

#include "foundation/objects/RefDisposable.h"

namespace RQFrame {

/// The objects that one owner holds, in order of addition; one object may stand in it several times. The list itself
/// changes no counts. It is indexed, because an owner may run thousands of short actions that each leave it again.
class ReleaseList {
 public:
  using Entry = std::shared_ptr<IRefDisposable>;

  ReleaseList() = default;
  ReleaseList(const ReleaseList&) = delete;
  ReleaseList& operator=(const ReleaseList&) = delete;

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  bool Contains(const Entry& object) const { return positions_.contains(object.get()); }

  void Add(Entry object);
  /// Takes out the object's first occurrence, if there is one.
  void Remove(const Entry& object);
  /// Takes out the newest entry; null when there is none.
  Entry TakeLast();

 private:
  std::list<Entry> entries_;
  std::multimap<const IRefDisposable*, std::list<Entry>::iterator> positions_;  // equal keys keep their order
};

/// An owner with a lifetime of its own, which releases everything that it retained when it ends.
class IReleaseList {
 public:
  virtual ~IReleaseList() = default;

  ReleaseList AutoReleaseList;
};

/// The operations on an owner's list. With a null owner they do nothing at all, not even count. Main thread only.
struct ExtendReleaseList {
  /// Appends the object and names the owner in its `RefName`. Does not retain.
  static void addToReleaseList(IReleaseList* owner, const ReleaseList::Entry& object);
  static void addToReleaseListAndRetain(IReleaseList* owner, const ReleaseList::Entry& object);

  /// Takes out the object's first occurrence. Does not release.
  static void removeFromReleaseList(IReleaseList* owner, const ReleaseList::Entry& object);
  /// Releases the object, even when it is not in the list.
  static void removeFromReleaseListAndRelease(IReleaseList* owner, ReleaseList::Entry object);

  /// Releases every entry, last first, and leaves the list empty. What a `Dispose` adds meanwhile is released too.
  static void DisposeReleaseList(IReleaseList* owner);
};

}  // namespace RQFrame
