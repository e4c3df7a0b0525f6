/*
 * Delivers named events to callbacks that are grouped by the object they belong to. `listen` finds
 * or makes the one observer of a target, `trigger` offers the event to the active observers, and
 * removing a target drops its observer with its callbacks. Triggering walks a cached snapshot, so
 * callbacks may add or remove observers meanwhile; whatever changes the set of observers must
 * reset that snapshot.
 */
#include "foundation/events/EventCenter.h"

#include "base/ProcessWide.h"
#include "base/text/NumberText.h"
#include "engine/EngineLog.h"
#include "foundation/events/EventObserver.h"
#include "foundation/log/Log.h"

namespace RQFrame {

EventCenter* EventCenter::instance() { return &ProcessWide<EventCenter>(); }

void EventCenter::listen(const std::string& eventName, EventNotifyCallback callback, const Value& target) {
  if (auto* observer = ObserverForListening(eventName, bool(callback), target)) observer->listen(eventName, callback);
}

void EventCenter::listen(const std::string& eventName, Action callback, const Value& target) {
  if (auto* observer = ObserverForListening(eventName, bool(callback), target)) observer->listen(eventName, callback);
}

EventObserver* EventCenter::ObserverForListening(const std::string& eventName, bool hasCallback, const Value& target) {
  const auto refuse = [](const char* reason) {
    EngineLog::Error(reason);
    return nullptr;
  };
  if (eventName.empty()) return refuse("EventCenter Listen 参数 eventName 为空!");
  if (!hasCallback) return refuse("EventCenter Listen 参数 callback为null!");
  if (target.IsNull()) return refuse("EventCenter Listen 参数 target为null!");

  auto& observer = observers_[IdentityOf(target)];
  // A new slot in the map is null, so the observer is made when its target first listens. A
  // further callback for a known target leaves the set as it was, and the snapshot stays valid.
  if (!observer) {
    observer = New<EventObserver>(target);
    snapshot_ = nullptr;
  }
  return observer.get();
}

void EventCenter::trigger(const std::string& eventName, const ValueList& arguments) {
  if (observers_.empty()) return;
  // The local pointer keeps the list and its observers alive when a callback resets `snapshot_`.
  // An observer added during the walk is not in this list and misses the event.
  const auto observers = Snapshot();
  for (const auto& observer : *observers) {
    // The flag is read right before each call, so an observer that an earlier callback took out
    // through `RemoveObserver` is skipped. One that throws does not keep the event from the rest.
    if (observer->Active) Log::Try([&] { observer->trigger(eventName, arguments); });
  }
}

bool EventCenter::ExistObserver(const Value& target) const {
  return !target.IsNull() && observers_.contains(IdentityOf(target));
}

void EventCenter::RemoveObserver(const Value& target) {
  if (target.IsNull()) return EngineLog::Error("IgnoreScope 对象为空,请检查传入参数");
  const auto found = observers_.find(IdentityOf(target));
  if (found == observers_.end()) return;
  // A running `trigger` may still hold this observer in its snapshot, where erasing it from the
  // map has no effect.
  found->second->Active = false;
  observers_.erase(found);
  snapshot_ = nullptr;
}

void EventCenter::ClearAllObserver() {
  observers_.clear();
  snapshot_ = nullptr;
}

std::string EventCenter::DisplayToString() {
  const EventCenter& center = *instance();
  std::string text = "[" + center.ToString() + " num:" + NumberText(center.observers_.size()) + "]\n";
  int number = 0;
  for (const auto& [identity, observer] : center.observers_) {
    text += NumberText(number++) + ") <" + observer->ToString() + ">\n";
    for (const auto& [name, callbacks] : observer->Listeners()) text += name + " = " + callbacks.ToString() + "\n";
    text += "\n";
  }
  return text;
}

EventCenter::Identity EventCenter::IdentityOf(const Value& target) {
  const auto object = target.AsObject();
  // An engine object goes by its id and not its address, because a handle still gives an id once
  // the object is destroyed. That lets the last line serve a destroyed target. The callers rule
  // out null first.
  if (const auto* engine_object = Cast<EngineObject>(object.get())) return engine_object->InstanceId();
  if (object) return object.get();
  if (!target.IsDestroyed()) throw ArgumentError("an event target must be an object");
  return target.As<Handle<EngineObject>>().Id();
}

std::shared_ptr<const EventCenter::Observers> EventCenter::Snapshot() {
  // Built again only after a reset, so triggers in between share one list. A reset drops the
  // pointer and leaves the old list untouched for whoever is walking it.
  if (!snapshot_) {
    Observers observers;
    observers.reserve(observers_.size());
    for (const auto& [identity, observer] : observers_) observers.push_back(observer);
    snapshot_ = std::make_shared<const Observers>(std::move(observers));
  }
  return snapshot_;
}

}  // namespace RQFrame
