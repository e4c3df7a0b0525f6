#pragma once

#include <functional>
#include <initializer_list>
#include <list>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "base/Errors.h"

namespace Engine {

/// A hash map that is walked in the order of insertion, with the standard containers' interface. Finding, adding and
/// removing take constant time, and an entry stays where it is in memory until it is removed.
template <class Key, class Mapped, class Hash = std::hash<Key>, class Equal = std::equal_to<Key>>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Mapped;
  using value_type = std::pair<const Key, Mapped>;
  using iterator = typename std::list<value_type>::iterator;
  using const_iterator = typename std::list<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) try_emplace(key, value);
  }
  OrderedMap(const OrderedMap& other) {
    for (const auto& [key, value] : other) try_emplace(key, value);
  }
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
  OrderedMap& operator=(OrderedMap&&) noexcept = default;

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  bool contains(const Key& key) const { return index_.contains(key); }
  iterator find(const Key& key) {
    const auto found = index_.find(key);
    return found == index_.end() ? end() : found->second;
  }
  const_iterator find(const Key& key) const { return const_cast<OrderedMap&>(*this).find(key); }

  /// Throws `KeyNotFoundError` for a key that is not there.
  Mapped& at(const Key& key) {
    const auto found = find(key);
    if (found == end()) throw KeyNotFoundError("The given key was not present in the map.");
    return found->second;
  }
  const Mapped& at(const Key& key) const { return const_cast<OrderedMap&>(*this).at(key); }

  Mapped& operator[](const Key& key) { return try_emplace(key).first->second; }

  /// Adds an entry at the end, unless the key is taken. Gives the key's entry and whether it is new.
  template <class... Arguments>
  std::pair<iterator, bool> try_emplace(const Key& key, Arguments&&... arguments) {
    if (const auto found = find(key); found != end()) return {found, false};
    const auto entry = entries_.emplace(end(), std::piecewise_construct, std::forward_as_tuple(key),
                                        std::forward_as_tuple(std::forward<Arguments>(arguments)...));
    index_.emplace(entry->first, entry);
    return {entry, true};
  }

  /// A key that is already there keeps its place in the order.
  std::pair<iterator, bool> insert_or_assign(const Key& key, Mapped value) {
    const auto found = find(key);
    if (found == end()) return try_emplace(key, std::move(value));
    found->second = std::move(value);
    return {found, false};
  }

  iterator erase(const_iterator entry) {
    index_.erase(entry->first);
    return entries_.erase(entry);
  }
  size_t erase(const Key& key) {
    const auto found = find(key);
    if (found == end()) return 0;
    erase(found);
    return 1;
  }
  void clear() {
    index_.clear();
    entries_.clear();
  }

  /// Equal entries in the same order.
  friend bool operator==(const OrderedMap& left, const OrderedMap& right) { return left.entries_ == right.entries_; }

 private:
  std::list<value_type> entries_;
  std::unordered_map<Key, iterator, Hash, Equal> index_;
};

}  // namespace Engine
