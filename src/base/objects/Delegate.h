#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/objects/Handle.h"

namespace Engine {

/// The object that a callback belongs to, and how the callback holds it.
class CallbackTarget {
 public:
  CallbackTarget() = default;

  /// Holds an engine object weakly and a plain object strongly.
  static CallbackTarget Of(Object& object);
  static CallbackTarget Weakly(Object& object);

  /// Null for a callback without a target.
  const Type* Class() const { return class_; }
  /// Null when there is no target or it has gone.
  std::shared_ptr<Object> Lock() const;
  /// False once an engine object has been destroyed or a weakly held one has gone.
  bool CanBeCalled() const { return !class_ || (engine_object_.IsNull() ? !weak_.expired() : bool(engine_object_)); }

  bool operator==(const CallbackTarget& other) const;

 private:
  const Type* class_ = nullptr;
  Handle<EngineObject> engine_object_;
  std::weak_ptr<Object> weak_;
  std::shared_ptr<Object> strong_;
};

template <class Signature>
class Delegate;

/// A callback that may be null and has an identity: two delegates are equal when they have the same target and member
/// or the same function, and a closure equals its copies. Copies are cheap and share the closure's state.
///
/// Make one from a lambda or a function, or with `Bind`. Calling a null delegate throws `NullReferenceError`; calling
/// one whose target has been destroyed does nothing and gives a default result.
template <class Result, class... Arguments>
class Delegate<Result(Arguments...)> {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  template <class Function>
    requires(!std::same_as<Function, Delegate> && std::is_invocable_r_v<Result, Function&, Arguments...>)
  Delegate(Function function) {
    if constexpr (std::is_pointer_v<Function> || requires { function.operator bool(); }) {
      if (!function) return;
    }
    CallbackTarget target;
    if constexpr (requires { function.BoundTarget(); }) target = function.BoundTarget();
    body_ = std::shared_ptr<Body>(new BodyOf<Function>(std::move(target), std::move(function)));
  }

  explicit operator bool() const { return body_ != nullptr; }

  Result operator()(Arguments... arguments) const {
    if (!body_) throw NullReferenceError("the callback is null");
    const auto body = body_;  // the callback may overwrite the delegate that holds it
    if constexpr (std::is_void_v<Result> || std::is_default_constructible_v<Result>) {
      if (!body->Target.CanBeCalled()) return Result();
    } else {
      if (!body->Target.CanBeCalled()) throw NullReferenceError("the callback's target has been destroyed");
    }
    return body->Call(std::forward<Arguments>(arguments)...);
  }

  /// The object given to `Bind`, while it exists.
  std::shared_ptr<Object> Target() const { return body_ ? body_->Target.Lock() : nullptr; }
  /// The class of the object given to `Bind`, also after it has gone; null without one.
  const Type* TargetClass() const { return body_ ? body_->Target.Class() : nullptr; }

  bool operator==(const Delegate& other) const {
    return body_ == other.body_ || (body_ && other.body_ && body_->Equals(*other.body_));
  }

 private:
  struct Body {
    explicit Body(CallbackTarget target) : Target(std::move(target)) {}
    virtual ~Body() = default;
    virtual Result Call(Arguments&&... arguments) = 0;
    virtual bool Equals(const Body& other) const = 0;

    CallbackTarget Target;
  };

  template <class Function>
  struct BodyOf final : Body {
    BodyOf(CallbackTarget target, Function function) : Body(std::move(target)), Callable(std::move(function)) {}

    Result Call(Arguments&&... arguments) override {
      return static_cast<Result>(Callable(std::forward<Arguments>(arguments)...));
    }

    bool Equals(const Body& other) const override {
      if constexpr (std::is_pointer_v<Function> || requires { Callable.BoundTarget(); }) {
        const auto* alike = dynamic_cast<const BodyOf*>(&other);
        return alike && alike->Callable == Callable;
      }
      return false;
    }

    Function Callable;
  };

  std::shared_ptr<Body> body_;
};

namespace Detail {

/// What a callback gives when its target has gone.
template <class Result>
Result Silence() {
  if constexpr (std::is_void_v<Result>) {
    return;
  } else if constexpr (std::is_default_constructible_v<Result>) {
    return Result();
  } else {
    throw NullReferenceError("the callback's target has gone");
  }
}

}  // namespace Detail

/// What `Bind` gives: a member function or a closure together with its object. It converts to any fitting `Delegate`,
/// and may also be called as it is.
template <class T, class Function>
class Bound {
 public:
  Bound(CallbackTarget target, T* object, Function function)
      : target_(std::move(target)), object_(object), function_(std::move(function)) {}

  // The target is pinned before it is tested: on another thread, a weakly held one may go at any moment.

  template <class... Arguments>
    requires std::is_member_function_pointer_v<Function>
  auto operator()(Arguments&&... arguments) -> std::invoke_result_t<Function, T*, Arguments...> {
    const auto pin = target_.Lock();
    if (!target_.CanBeCalled()) return Detail::Silence<std::invoke_result_t<Function, T*, Arguments...>>();
    return (object_->*function_)(std::forward<Arguments>(arguments)...);
  }

  template <class... Arguments>
    requires(!std::is_member_function_pointer_v<Function>)
  auto operator()(Arguments&&... arguments) -> std::invoke_result_t<Function&, Arguments...> {
    const auto pin = target_.Lock();
    if (!target_.CanBeCalled()) return Detail::Silence<std::invoke_result_t<Function&, Arguments...>>();
    return function_(std::forward<Arguments>(arguments)...);
  }

  const CallbackTarget& BoundTarget() const { return target_; }

  bool operator==(const Bound& other) const {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      return target_ == other.target_ && function_ == other.function_;
    }
    return false;
  }

 private:
  CallbackTarget target_;
  T* object_;
  Function function_;
};

namespace Detail {

/// The class that declares a member function, so that it does not matter through which subclass it is bound.
template <class Function, class Otherwise>
struct DeclaringClass : std::type_identity<Otherwise> {};
template <class Signature, class Class, class Otherwise>
struct DeclaringClass<Signature Class::*, Otherwise> : std::type_identity<Class> {};

template <class Pointer, class Function>
auto BindWith(CallbackTarget (*hold)(Object&), const Pointer& pointer, Function function) {
  if (!pointer) throw NullReferenceError("the callback's target is null");
  auto* object = &*pointer;
  using Class = typename DeclaringClass<Function, Object>::type;
  return Bound<Class, Function>(hold(*Cast<Object>(object)), Cast<Class>(object), std::move(function));
}

}  // namespace Detail

/// A callback that belongs to `target` (a pointer, handle or shared pointer to an `Object`):
///
///     Bind(this, &Prefetcher::OnArrived)
///     Bind(this, [this, url] { Retry(url); })   // the one safe way to capture `this`
///
/// It keeps a plain object alive, and falls silent when a scene object or component is destroyed.
template <class Pointer, class Function>
auto Bind(const Pointer& target, Function function) {
  return Detail::BindWith(&CallbackTarget::Of, target, std::move(function));
}

/// The same without keeping a plain object alive: for a callback that its own target holds.
template <class Pointer, class Function>
auto BindWeak(const Pointer& target, Function function) {
  return Detail::BindWith(&CallbackTarget::Weakly, target, std::move(function));
}

template <class Signature>
class Multicast;

/// A list of callbacks, called in order of addition. A call runs the list as it was when the call began, without
/// allocating, so callbacks may add and remove freely. An exception ends the call. Not locked.
template <class Result, class... Arguments>
class Multicast<Result(Arguments...)> {
 public:
  using Callback = Delegate<Result(Arguments...)>;
  using List = std::vector<Callback>;

  /// Null is ignored. A callback that is added twice runs twice.
  void Add(Callback callback) {
    if (callback) Edit().push_back(std::move(callback));
  }

  /// Takes out the most recent addition of `callback`, if there is one.
  void Remove(const Callback& callback) {
    for (size_t index = Size(); index-- > 0;) {
      if ((*list_)[index] != callback) continue;
      List& list = Edit();
      list.erase(list.begin() + static_cast<ptrdiff_t>(index));
      return;
    }
  }

  void RemoveIf(std::predicate<const Callback&> auto predicate) { std::erase_if(Edit(), predicate); }
  void Clear() { list_ = nullptr; }

  void operator+=(Callback callback) { Add(std::move(callback)); }
  void operator-=(const Callback& callback) { Remove(callback); }

  size_t Size() const { return list_ ? list_->size() : 0; }
  explicit operator bool() const { return Size() > 0; }

  /// The callbacks as they are now, untouched by later changes; null stands for none.
  std::shared_ptr<const List> Snapshot() const { return list_; }

  /// Gives the last callback's result; an empty list does nothing and gives a default one.
  Result operator()(Arguments... arguments) const {
    if (Size() == 0) return Result();
    const auto list = Snapshot();
    for (size_t index = 0; index + 1 < list->size(); ++index) (*list)[index](arguments...);
    return list->back()(arguments...);
  }

 private:
  List& Edit() {
    if (list_.use_count() != 1) list_ = std::make_shared<List>(list_ ? *list_ : List());
    return *list_;
  }

  std::shared_ptr<List> list_;
};

using Action = Delegate<void()>;

}  // namespace Engine
