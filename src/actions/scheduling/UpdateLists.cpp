/*
 * Keeps the per-frame targets in three sorted lists, with an index from each target to its place,
 * so that finding one needs no search through the lists. During a locked walk, removal only marks
 * an entry, and unlocking erases it. Adding the target again in between cancels the mark.
 */
#include "actions/scheduling/UpdateLists.h"

namespace RQAction {

void UpdateLists::Add(std::shared_ptr<ICCSelectorProtocol> target, int priority, bool paused) {
  if (Entry* known = Find(target.get())) {
    known->MarkedForDeletion = false;
    return;
  }
  const auto place = ListFor(priority).emplace(priority, Entry{std::move(target), paused});
  // The key is read from the entry because `target` has been moved from. Multimap iterators
  // survive other insertions and removals, so the index can keep them.
  index_.emplace(place->second.Target.get(), place);
}

void UpdateLists::Remove(const ICCSelectorProtocol* target) {
  const auto found = index_.find(target);
  if (found == index_.end()) return;
  const List::iterator place = found->second;
  // A walk may already hold this entry as its next one, so it must not be erased yet.
  if (is_locked_) {
    place->second.MarkedForDeletion = true;
    marked_.push_back(target);
    return;
  }
  index_.erase(found);
  // Extracted, so that the target's destructor finds the list in order.
  ListFor(place->first).extract(place);
}

UpdateLists::Entry* UpdateLists::Find(const ICCSelectorProtocol* target) const {
  const auto found = index_.find(target);
  return found == index_.end() ? nullptr : &found->second->second;
}

std::vector<std::shared_ptr<ICCSelectorProtocol>> UpdateLists::TargetsFrom(int min_priority) const {
  std::vector<std::shared_ptr<ICCSelectorProtocol>> targets;
  for (const List& list : lists_) {
    for (auto at = list.lower_bound(min_priority); at != list.end(); ++at) targets.push_back(at->second.Target);
  }
  return targets;
}

void UpdateLists::Lock() {
  if (std::exchange(is_locked_, true)) throw InvalidOperationError("An update was started from inside itself");
}

void UpdateLists::Unlock() {
  is_locked_ = false;
  for (const ICCSelectorProtocol* target : std::exchange(marked_, {})) {
    // Remove, add and remove again under one lock lists a target twice; the second look-up then
    // finds nothing.
    if (const Entry* entry = Find(target); entry && entry->MarkedForDeletion) Remove(target);
  }
}

}  // namespace RQAction
