/*
 * Delivers one event to one target: the observer looks up the name, builds a fresh argument list
 * and hands it, with its own `Active` flag, to that name's callbacks. They share the list, so a
 * change that one makes to it is seen by the next.
 */
#include "foundation/events/EventObserver.h"

namespace RQFrame {

// `active` is a reference, so a callback that removes the target stops the loop before the next
// callback.
void ListEventCallBack::trigger(EventListArgs& arguments, const bool& active) const {
  const size_t count = Count();
  for (size_t index = 0; index < count && active; ++index) {
    if (index < with_arguments_.size()) {
      with_arguments_[index](arguments);
    } else {
      without_arguments_[index - with_arguments_.size()]();
    }
    // An addition to the first vector would shift the indexes of the second: with 2 and 1
    // callbacks, index 2 would become the new one.
    if (Count() != count) throw InvalidOperationError("a listener was added to the event that is being delivered");
  }
}

std::string ListEventCallBack::ToString() const {
  std::string text;
  const auto describe = [&](const auto& callback) { text += "[" + Value(callback.Target()).ToString() + "]"; };
  std::ranges::for_each(with_arguments_, describe);
  std::ranges::for_each(without_arguments_, describe);
  return text;
}

void EventObserver::trigger(const std::string& eventName, const ValueList& arguments) const {
  const auto found = listeners_.find(eventName);
  if (found == listeners_.end()) return;
  auto own_arguments = EventListArgs::NewInstance(arguments);
  found->second.trigger(own_arguments, Active);
}

}  // namespace RQFrame
