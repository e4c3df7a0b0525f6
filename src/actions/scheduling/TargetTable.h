#pragma once

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/ScopeExit.h"
#include "foundation/Vocabulary.h"

namespace RQAction {

/// Items (actions or timers) filed under targets, both in order of arrival, with a pass over them that tolerates any
/// change. It owns the items, and each target for as long as it has any.
///
/// Removing an item only empties its slot, so no index moves under a pass. The slots are closed up, and what was
/// removed is let go, when the pass is over. That keeps a steady pass free of allocation, look-ups and reference
/// counting, and lets an item that has removed itself or its target run to the end of its call.
template <class Target, class Item>
class TargetTable {
 public:
  /// One target's items.
  class Entry {
   public:
    /// A pass leaves a paused entry out.
    bool Paused = false;

    size_t Count() const { return count_; }

   private:
    friend class TargetTable;

    bool is_untidy_ = false;
    std::vector<std::shared_ptr<Item>> slots_;
    size_t count_ = 0;
    std::shared_ptr<Target> target_;
  };

  /// `paused` counts only for a target that has no entry.
  void Add(std::shared_ptr<Target> target, std::shared_ptr<Item> item, bool paused) {
    Entry*& entry = index_[target.get()];
    if (!entry) {
      entry = entries_.emplace_back(std::make_unique<Entry>()).get();
      entry->target_ = std::move(target);
    }
    if (!Exists(*entry)) entry->Paused = paused;
    entry->slots_.push_back(std::move(item));
    ++entry->count_;
  }

  /// Null for a target without items, unless it is the one that the pass has reached.
  Entry* Find(const Target* target) const {
    const auto found = index_.find(target);
    return found != index_.end() && Exists(*found->second) ? found->second : nullptr;
  }

  /// The target's first item that `matches`, or null.
  std::shared_ptr<Item> FindItem(const Target* target, auto matches) const {
    const auto* slot = FindSlot(Find(target), matches);
    return slot ? *slot : nullptr;
  }

  /// Every target that `Find` finds.
  std::vector<std::shared_ptr<Target>> Targets() const {
    std::vector<std::shared_ptr<Target>> targets;
    for (const auto& entry : entries_) {
      if (Exists(*entry)) targets.push_back(entry->target_);
    }
    return targets;
  }

  void SetPaused(const Target* target, bool paused) {
    if (Entry* entry = Find(target)) entry->Paused = paused;
  }

  void RemoveFirst(const Target* target, auto matches) {
    Entry* entry = Find(target);
    if (auto* slot = FindSlot(entry, matches)) Retire(*entry, *slot);
    Tidy();
  }

  void RemoveAll(const Target* target) {
    if (Entry* entry = Find(target)) {
      for (auto& slot : entry->slots_) Retire(*entry, slot);
    }
    Tidy();
  }

  /// The item that the pass is visiting; null outside a pass, and once that item has been removed.
  Item* Current() const { return current_ ? current_->slots_[current_slot_].get() : nullptr; }
  void RemoveCurrent() {
    if (current_) Retire(*current_, current_->slots_[current_slot_]);
  }

  /// Visits the items of each target that was here when the pass began, and those that it gets until the pass leaves
  /// it.
  void Pass(auto visit) {
    if (in_pass_) throw InvalidOperationError("An update was started from inside itself");
    in_pass_ = true;
    const ScopeExit finish([this] {
      current_ = nullptr;
      in_pass_ = false;
      Tidy();
    });
    for (size_t i = 0, known = entries_.size(); i < known; ++i) {
      if (entries_[i]->Paused) continue;
      current_ = entries_[i].get();
      for (current_slot_ = 0; current_slot_ < current_->slots_.size(); ++current_slot_) {
        if (Item* item = Current()) visit(*item);
      }
    }
  }

 private:
  bool Exists(const Entry& entry) const { return entry.count_ > 0 || &entry == current_; }

  static std::shared_ptr<Item>* FindSlot(Entry* entry, auto matches) {
    if (!entry) return nullptr;
    const auto found = std::ranges::find_if(entry->slots_, [&](const auto& slot) { return slot && matches(*slot); });
    return found == entry->slots_.end() ? nullptr : &*found;
  }

  void Retire(Entry& entry, std::shared_ptr<Item>& slot) {
    if (!slot) return;
    retired_.push_back(std::exchange(slot, nullptr));
    --entry.count_;
    if (!std::exchange(entry.is_untidy_, true)) untidy_.push_back(&entry);
  }

  void Tidy() {
    if (in_pass_) return;
    for (Entry* entry : untidy_) {
      entry->is_untidy_ = false;
      std::erase(entry->slots_, nullptr);
      if (entry->count_ > 0) continue;
      index_.erase(entry->target_.get());
      retired_.push_back(std::exchange(entry->target_, nullptr));
    }
    untidy_.clear();

    // Sweeping only when half the entries are dead keeps a removal at constant cost on average.
    if (index_.size() * 2 <= entries_.size())
      std::erase_if(entries_, [](const auto& entry) { return !entry->target_; });

    // Last, and one at a time, because a destructor may call back into the table.
    while (!retired_.empty()) {
      const auto last = std::move(retired_.back());
      retired_.pop_back();
    }
  }

  std::vector<std::unique_ptr<Entry>> entries_;
  std::unordered_map<const Target*, Entry*> index_;
  std::vector<Entry*> untidy_;
  std::vector<std::shared_ptr<void>> retired_;
  bool in_pass_ = false;
  Entry* current_ = nullptr;
  size_t current_slot_ = 0;
};

}  // namespace RQAction
