#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/collections/CollectionUtils.h"

namespace RQFrame {

/// Lists of values `K` under keys `T`, in the keys' order. The list of a removed key is emptied and serves a later key,
/// even if a caller still holds it. What is absent reads as a default value or a null list.
template <class T, class K>
class MultiMap {
 public:
  using List = std::shared_ptr<std::vector<K>>;

  std::map<T, List>& GetDictionary() { return dictionary_; }

  /// A value may be added twice.
  void Add(const T& t, K k) {
    List& list = dictionary_[t];
    if (!list) list = FetchList();
    list->push_back(std::move(k));
  }

  /// The entry of the smallest key.
  std::pair<T, List> First() const { return CollectionUtils::First(dictionary_); }
  T FirstKey() const { return First().first; }

  /// The number of keys.
  int Count() const { return static_cast<int>(dictionary_.size()); }

  /// Removes the first such value, and the key with its last value.
  bool Remove(const T& t, const K& k) {
    const List list = (*this)[t];
    if (!list || !CollectionUtils::RemoveFirst(*list, k)) return false;
    if (list->empty()) Remove(t);
    return true;
  }

  bool Remove(const T& t) {
    const auto entry = dictionary_.extract(t);
    if (entry && entry.mapped()) RecycleList(entry.mapped());
    return !entry.empty();
  }

  /// The key's own list, not a copy.
  List operator[](const T& t) const {
    const auto entry = dictionary_.find(t);
    return entry == dictionary_.end() ? nullptr : entry->second;
  }

  std::vector<K> GetAll(const T& t) const {
    const List list = (*this)[t];
    return list ? *list : std::vector<K>();
  }

  K GetOne(const T& t) const {
    const List list = (*this)[t];
    return list ? CollectionUtils::First(*list) : K();
  }

  bool Contains(const T& t, const K& k) const {
    const List list = (*this)[t];
    return list && std::ranges::find(*list, k) != list->end();
  }

  bool ContainsKey(const T& t) const { return dictionary_.contains(t); }

  /// The lists are let go as they are, and are not used again.
  void Clear() { dictionary_.clear(); }

 private:
  static constexpr size_t kMostSpareLists = 101;

  List FetchList() {
    if (queue_.empty()) return std::make_shared<std::vector<K>>();
    List list = std::move(queue_.front());
    queue_.pop_front();
    list->clear();
    return list;
  }

  void RecycleList(const List& list) {
    if (queue_.size() >= kMostSpareLists) return;
    list->clear();
    queue_.push_back(list);
  }

  std::map<T, List> dictionary_;
  std::deque<List> queue_;
};

}  // namespace RQFrame
