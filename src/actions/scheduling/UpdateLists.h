#pragma once

#include <array>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "actions/scheduling/ICCSelectorProtocol.h"

namespace RQAction {

/// The targets that the scheduler updates every frame, lowest priority first, and in order of arrival within one
/// priority. It owns them.
class UpdateLists {
 public:
  struct Entry {
    std::shared_ptr<ICCSelectorProtocol> Target;
    bool Paused = false;
    bool MarkedForDeletion = false;
  };

  /// A target that is here already stays as it was, but for losing a mark for deletion.
  void Add(std::shared_ptr<ICCSelectorProtocol> target, int priority, bool paused);
  void Remove(const ICCSelectorProtocol* target);
  Entry* Find(const ICCSelectorProtocol* target) const;
  std::vector<std::shared_ptr<ICCSelectorProtocol>> TargetsFrom(int min_priority) const;

  /// Between these two, `Remove` only marks; `Unlock` removes what is still marked.
  void Lock();
  void Unlock();

  /// Visits the targets that are neither paused nor marked. The lists must be locked.
  void Walk(auto visit) const {
    for (const List& list : lists_) {
      // The next entry is taken before the call, so one that is inserted right behind the caller waits for a frame.
      for (auto next = list.begin(); next != list.end();) {
        const Entry& entry = (next++)->second;
        if (!entry.Paused && !entry.MarkedForDeletion) visit(*entry.Target);
      }
    }
  }

 private:
  using List = std::multimap<int, Entry>;

  List& ListFor(int priority) { return lists_[priority < 0 ? 0 : (priority == 0 ? 1 : 2)]; }

  std::array<List, 3> lists_;  // of negative, zero and positive priority
  std::unordered_map<const ICCSelectorProtocol*, List::iterator> index_;
  std::vector<const ICCSelectorProtocol*> marked_;
  bool is_locked_ = false;
};

}  // namespace RQAction
