#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "base/containers/OrderedMap.h"
#include "foundation/events/EventListArgs.h"

namespace RQFrame {

class EventObserver;

/// The process-wide bus on which code that must not call each other meets by event name. Main thread only.
///
/// Listeners are grouped by their target, an object given as `this`, a handle or a shared pointer. A target stays, even
/// when destroyed, until it is removed, which is also the only way to remove listeners.
class EventCenter : public Object {
 public:
  static EventCenter* instance();

  /// An empty name, a null callback or a null target is reported in the engine's log, and changes nothing.
  void listen(const std::string& eventName, EventNotifyCallback callback, const Value& target);
  void listen(const std::string& eventName, Action callback, const Value& target);

  /// Delivers to the present targets, in the order in which they first listened. An exception is logged, and ends the
  /// delivery to that one target.
  void trigger(const std::string& eventName, const ValueList& arguments);

  template <class... Arguments>
  void trigger(const std::string& eventName, const Arguments&... arguments) {
    trigger(eventName, ValueList{Box(arguments)...});
  }

  bool ExistObserver(const Value& target) const;
  /// The target receives nothing more, not even from a trigger that is under way.
  void RemoveObserver(const Value& target);
  /// Forgets all targets. A trigger that is under way still reaches them.
  void ClearAllObserver();

  /// Every target's event names and callbacks, for debugging.
  static std::string DisplayToString();

 private:
  /// An engine object's id, which outlives it, or a plain object's address.
  using Identity = std::variant<uint64_t, const Object*>;
  using Observers = std::vector<std::shared_ptr<EventObserver>>;

  template <class Signature>
  static Delegate<Signature> DelegateLike(std::function<Signature>);

  /// A lambda becomes the `Delegate` of its own signature, since no listener could name its type.
  template <class T>
  static Value Box(const T& argument) {
    static_assert(!requires { argument.BoundTarget(); }, "say which Delegate the bound callback is");
    if constexpr (std::convertible_to<const T&, Value>) {
      return argument;
    } else {
      return Value::Of(decltype(DelegateLike(std::function(argument)))(argument));
    }
  }

  static Identity IdentityOf(const Value& target);
  EventObserver* ObserverForListening(const std::string& eventName, bool hasCallback, const Value& target);
  std::shared_ptr<const Observers> Snapshot();

  OrderedMap<Identity, std::shared_ptr<EventObserver>> observers_;
  std::shared_ptr<const Observers> snapshot_;  // kept from one trigger to the next; null after a change
};

}  // namespace RQFrame
