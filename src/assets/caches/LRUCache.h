#pragma once

#include "base/containers/OrderedMap.h"
#include "engine/loop/Time.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Items in the order of their last use. Its handler says how many may stay, and disposes of those that fall off.
template <class T>
class LRUCache {
 public:
  class ICacheHandler {
   public:
    virtual ~ICacheHandler() = default;

    virtual void ReleaseItem(T value) = 0;
    /// 0 or less means no limit.
    virtual int MaxCount() const = 0;
  };

  /// `handler` must outlive the cache.
  explicit LRUCache(ICacheHandler& handler) : handler_(handler) {}

  int Count() const { return static_cast<int>(items_.size()); }
  /// The real time of the last `Touch`.
  float TouchTime() const { return touch_time_; }

  /// Makes the item the most recently used, and then `Check`.
  void Touch(const T& item) {
    touch_time_ = static_cast<float>(Time::RealNow());
    items_.erase(item);
    items_.try_emplace(item);
    Check();
  }

  void Check() {
    while (handler_.MaxCount() > 0 && Count() > handler_.MaxCount()) RemoveLast();
  }

  /// Hands the least recently used item, if there is one, to the handler.
  void RemoveLast() {
    if (items_.empty()) return;
    T last = items_.begin()->first;
    items_.erase(items_.begin());
    handler_.ReleaseItem(std::move(last));
  }

  // These two do not tell the handler.

  void Remove(const T& item) { items_.erase(item); }
  void Clear() { items_.clear(); }

 private:
  struct Nothing {};

  ICacheHandler& handler_;
  OrderedMap<T, Nothing> items_;  // the least recently used first
  float touch_time_ = 0.0f;
};

}  // namespace RQFrame
