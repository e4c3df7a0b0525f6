#pragma once

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/Prefetch.h"
#include "base/ScopeExit.h"
#include "foundation/Vocabulary.h"

namespace RQAction {

/// Items (actions or timers) filed under targets, both in order of arrival, with a pass over them that tolerates any
/// change. It owns the items, and each target for as long as it has any.
///
/// Removing an item only empties its slot, so no index moves under a pass. The slots are closed up, and what was
/// removed is let go, when the pass is over. That keeps a steady pass free of allocation, look-ups and reference
/// counting, and lets an item that has removed itself or its target run to the end of its call.
///
/// The entries lie side by side, each with its first item in place, and a pass over a large table asks for the memory
/// of the first item and of the target some entries ahead of the one that it visits; half-way there, it calls their
/// `Prefetch()`, where their class has one, so that they can ask for what they point to. A table that has outgrown the
/// caches then waits little on memory, in whatever order the heap placed its items and targets.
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
    using Slot = std::shared_ptr<Item>;

    size_t SlotCount() const { return slot_count_; }
    Slot& At(size_t index) { return index == 0 ? first_ : more_[index - 1]; }
    const Slot& At(size_t index) const { return index == 0 ? first_ : more_[index - 1]; }

    void Append(Slot item) {
      if (slot_count_ > 0)
        more_.push_back(std::move(item));
      else
        first_ = std::move(item);
      ++slot_count_;
      ++count_;
    }

    /// Drops the empty slots, keeping the order of the others.
    void CloseUp() {
      size_t kept = 0;
      for (size_t index = 0; index < slot_count_; ++index) {
        if (!At(index)) continue;
        if (kept != index) At(kept) = std::move(At(index));
        ++kept;
      }
      slot_count_ = kept;
      more_.resize(kept > 0 ? kept - 1 : 0);
    }

    bool is_untidy_ = false;
    size_t count_ = 0;       // the slots that hold an item
    size_t slot_count_ = 0;  // all slots, the empty ones too
    std::shared_ptr<Target> target_;
    Slot first_;
    std::vector<Slot> more_;
  };

  /// `paused` counts only for a target that has no entry.
  void Add(std::shared_ptr<Target> target, std::shared_ptr<Item> item, bool paused) {
    const auto [found, is_new] = index_.try_emplace(target.get(), entries_.size());
    if (is_new) {
      try {
        entries_.emplace_back().target_ = std::move(target);
      } catch (...) {
        index_.erase(found);
        throw;
      }
    }
    const size_t place = found->second;
    Entry& entry = entries_[place];
    if (!Exists(place)) entry.Paused = paused;
    entry.Append(std::move(item));
  }

  /// Null for a target without items, unless it is the one that the pass has reached. Good until the next `Add`.
  Entry* Find(const Target* target) { return At(FindPlace(target)); }
  const Entry* Find(const Target* target) const { return At(FindPlace(target)); }

  /// The target's first item that `matches`, or null.
  std::shared_ptr<Item> FindItem(const Target* target, auto matches) const {
    const Entry* entry = Find(target);
    const std::ptrdiff_t index = entry ? FindSlot(*entry, matches) : -1;
    return index >= 0 ? entry->At(index) : nullptr;
  }

  /// Every target that `Find` finds.
  std::vector<std::shared_ptr<Target>> Targets() const {
    std::vector<std::shared_ptr<Target>> targets;
    for (size_t place = 0; place < entries_.size(); ++place) {
      if (Exists(place)) targets.push_back(entries_[place].target_);
    }
    return targets;
  }

  void SetPaused(const Target* target, bool paused) {
    if (Entry* entry = Find(target)) entry->Paused = paused;
  }

  void RemoveFirst(const Target* target, auto matches) {
    const size_t place = FindPlace(target);
    if (Entry* entry = At(place)) {
      if (const std::ptrdiff_t index = FindSlot(*entry, matches); index >= 0) Retire(place, index);
    }
    Tidy();
  }

  void RemoveAll(const Target* target) {
    const size_t place = FindPlace(target);
    if (const Entry* entry = At(place)) {
      for (size_t index = 0; index < entry->SlotCount(); ++index) Retire(place, index);
    }
    Tidy();
  }

  /// The item that the pass is visiting; null outside a pass, and once that item has been removed.
  Item* Current() const { return current_ != kNowhere ? entries_[current_].At(current_slot_).get() : nullptr; }
  void RemoveCurrent() {
    if (current_ != kNowhere) Retire(current_, current_slot_);
  }

  /// Visits the items of each target that was here when the pass began, and those that it gets until the pass leaves
  /// it.
  void Pass(auto visit) {
    if (in_pass_) throw InvalidOperationError("An update was started from inside itself");
    in_pass_ = true;
    const ScopeExit finish([this] {
      current_ = kNowhere;
      in_pass_ = false;
      Tidy();
    });
    const bool is_large = entries_.size() >= kLarge;
    for (size_t place = 0, known = entries_.size(); place < known; ++place) {
      if (is_large) PrefetchAhead(place, known);
      if (entries_[place].Paused) continue;
      current_ = place;
      // An item may add to the table: each turn looks the entry up again.
      for (current_slot_ = 0; current_slot_ < entries_[place].SlotCount(); ++current_slot_) {
        if (Item* item = Current()) visit(*item);
      }
    }
  }

 private:
  static constexpr size_t kNowhere = SIZE_MAX;
  /// From how many entries on a pass asks for memory ahead. Below, what a pass reads stays in the caches from one pass
  /// to the next, and asking would only cost.
  static constexpr size_t kLarge = 2048;
  /// How many entries ahead of the visit the pass asks for memory. It covers a few trips to memory at the pace of a
  /// pass over small items.
  static constexpr size_t kAhead = 16;
  /// How much of an item or a target, from its start, the pass asks for: what a visit and a `Prefetch` read first.
  static constexpr size_t kReadBytes = 192;

  size_t FindPlace(const Target* target) const {
    const auto found = index_.find(target);
    return found != index_.end() && Exists(found->second) ? found->second : kNowhere;
  }
  Entry* At(size_t place) { return place == kNowhere ? nullptr : &entries_[place]; }
  const Entry* At(size_t place) const { return place == kNowhere ? nullptr : &entries_[place]; }

  /// The entry that the pass has reached exists even once it has lost its items.
  bool Exists(size_t place) const { return entries_[place].count_ > 0 || place == current_; }

  static std::ptrdiff_t FindSlot(const Entry& entry, auto matches) {
    for (size_t index = 0; index < entry.SlotCount(); ++index) {
      if (const auto& slot = entry.At(index); slot && matches(*slot)) return static_cast<std::ptrdiff_t>(index);
    }
    return -1;
  }

  void PrefetchAhead(size_t place, size_t known) const {
    if (place + kAhead < known) {
      const Entry& ahead = entries_[place + kAhead];
      Engine::Prefetch(ahead.first_.get(), kReadBytes);
      Engine::Prefetch(ahead.target_.get(), kReadBytes);
    }
    if (place + kAhead / 2 < known) {
      const Entry& near = entries_[place + kAhead / 2];
      if constexpr (requires(const Item& item) { item.Prefetch(); }) {
        if (near.first_) near.first_->Prefetch();
      }
      if constexpr (requires(const Target& target) { target.Prefetch(); }) {
        if (near.target_) near.target_->Prefetch();
      }
    }
  }

  void Retire(size_t place, size_t index) {
    Entry& entry = entries_[place];
    auto& slot = entry.At(index);
    if (!slot) return;
    retired_.push_back(std::exchange(slot, nullptr));
    --entry.count_;
    if (!std::exchange(entry.is_untidy_, true)) untidy_.push_back(place);
  }

  void Tidy() {
    if (in_pass_) return;
    for (const size_t place : untidy_) {
      Entry& entry = entries_[place];
      entry.is_untidy_ = false;
      entry.CloseUp();
      if (entry.count_ > 0) continue;
      index_.erase(entry.target_.get());
      retired_.push_back(std::exchange(entry.target_, nullptr));
    }
    untidy_.clear();

    // Sweeping only when half the entries are dead keeps a removal at constant cost on average.
    if (index_.size() * 2 <= entries_.size()) Sweep();

    // Last, and one at a time, because a destructor may call back into the table.
    while (!retired_.empty()) {
      const auto last = std::move(retired_.back());
      retired_.pop_back();
    }
  }

  /// Drops the entries without a target, and tells the index where the others have gone.
  void Sweep() {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.target_; });
    for (size_t place = 0; place < entries_.size(); ++place) index_[entries_[place].target_.get()] = place;
  }

  std::vector<Entry> entries_;
  std::unordered_map<const Target*, size_t> index_;
  std::vector<size_t> untidy_;
  std::vector<std::shared_ptr<void>> retired_;
  bool in_pass_ = false;
  size_t current_ = kNowhere;
  size_t current_slot_ = 0;
};

}  // namespace RQAction
