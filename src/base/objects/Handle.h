#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>

#include "base/Prefetch.h"
#include "base/objects/EngineObject.h"

namespace Engine {

/// What every `Handle` can say without knowing the object's class.
class HandleBase {
 public:
  /// True while the object is live: neither null nor destroyed.
  explicit operator bool() const { return life_ && life_->Live() == id_; }
  /// The handle never had an object.
  bool IsNull() const { return !life_; }
  /// The handle had an object, which has been destroyed.
  bool IsDestroyed() const { return life_ && life_->Live() != id_; }
  /// The object's `InstanceId`, also after it has gone; 0 for a null handle.
  uint64_t Id() const { return id_; }

  /// Handles are equal when they were made from the same object. There is no comparison with `nullptr`, which would
  /// leave open what a destroyed object answers: test the handle, or ask `IsNull`.
  friend bool operator==(const HandleBase& left, const HandleBase& right) { return left.id_ == right.id_; }

 protected:
  HandleBase() = default;
  explicit HandleBase(const EngineObject* object)
      : life_(object ? object->life_ : nullptr), id_(object ? object->InstanceId() : 0) {}

  bool IsPresent() const { return life_ && life_->Present() == id_; }
  void PrefetchRecord() const { Engine::Prefetch(life_); }
  [[noreturn]] void ThrowAbsent() const {
    throw NullReferenceError(IsNull() ? "the handle is null" : "the object has been destroyed");
  }

 private:
  const LifeRecord* life_ = nullptr;
  uint64_t id_ = 0;
};

/// A weak reference to a scene object or a component, seen as the class or interface `T`. Main thread only.
///
/// A destroyed object tests false at once, but can be reached through `->` until its memory goes at the end of the
/// frame, so a method may destroy its own object and carry on. After that, `->` throws `NullReferenceError`.
template <class T>
class Handle : public HandleBase {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}

  template <class U>
    requires std::convertible_to<U*, T*> && std::derived_from<U, EngineObject>
  Handle(U* object) : HandleBase(object), object_(object) {}

  template <class U>
    requires std::convertible_to<U*, T*> && std::derived_from<U, EngineObject>
  Handle(const std::shared_ptr<U>& object) : Handle(object.get()) {}

  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Handle(const Handle<U>& other) : HandleBase(other), object_(other.Peek()) {}

  T* operator->() const {
    if (!IsPresent()) ThrowAbsent();
    return object_;
  }
  T& operator*() const { return *operator->(); }

  /// The live object, else null. The pointer is good until the end of the frame.
  T* Get() const { return *this ? object_ : nullptr; }
  /// The object while its memory is there, even if it has been destroyed; else null.
  T* Peek() const { return IsPresent() ? object_ : nullptr; }

  /// Asks for the memory that testing the handle reads, without reading it; `object` is given the object's address,
  /// live or not, to ask for what it likes of that memory. It must not reach through it.
  void Prefetch(void (*object)(const T*)) const {
    PrefetchRecord();
    object(object_);
  }

  /// The same object as another class or interface; a null handle when it is not one, or has gone.
  template <class U>
  Handle<U> As() const {
    U* converted = Cast<U>(Peek());
    return converted ? Handle<U>(*this, converted) : nullptr;
  }

 private:
  template <class>
  friend class Handle;
  template <class>
  friend struct ValueTraits;

  Handle(const HandleBase& identity, T* object) : HandleBase(identity), object_(object) {}

  T* object_ = nullptr;
};

template <class T>
Handle(T*) -> Handle<T>;

template <class T>
bool operator==(const Handle<T>& handle, const std::derived_from<EngineObject> auto* object) {
  return object ? handle.Id() == object->InstanceId() : handle.IsNull();
}

}  // namespace Engine

template <class T>
struct std::hash<Engine::Handle<T>> {
  size_t operator()(const Engine::Handle<T>& handle) const noexcept { return std::hash<uint64_t>()(handle.Id()); }
};
