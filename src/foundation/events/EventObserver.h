#pragma once

#include <string>
#include <vector>

#include "base/containers/OrderedMap.h"
#include "foundation/events/EventListArgs.h"

namespace RQFrame {

/// The listeners of one event name under one target.
class ListEventCallBack {
 public:
  void listen(EventNotifyCallback callback) { with_arguments_.push_back(std::move(callback)); }
  void listen(Action callback) { without_arguments_.push_back(std::move(callback)); }

  /// Calls the callbacks that take arguments and then the others, for as long as `active` stays true. A callback that
  /// adds to this list ends the delivery with an `InvalidOperationError`.
  void trigger(EventListArgs& arguments, const bool& active) const;

  /// The text of each callback's target, in brackets.
  std::string ToString() const;

 private:
  size_t Count() const { return with_arguments_.size() + without_arguments_.size(); }

  std::vector<EventNotifyCallback> with_arguments_;
  std::vector<Action> without_arguments_;
};

/// All the listeners of one target of the `EventCenter`.
class EventObserver : public Object {
 public:
  explicit EventObserver(Value target) : target_(std::move(target)) {}

  /// Cleared when the target is removed.
  bool Active = true;

  template <class Callback>
  void listen(const std::string& eventName, Callback callback) {
    listeners_[eventName].listen(std::move(callback));
  }

  /// Hands the name's listeners, if it has any, a list of their own.
  void trigger(const std::string& eventName, const ValueList& arguments) const;

  const OrderedMap<std::string, ListEventCallBack>& Listeners() const { return listeners_; }

 private:
  Value target_;  // held, so that no other object can come to lie at its address
  OrderedMap<std::string, ListEventCallBack> listeners_;
};

}  // namespace RQFrame
