#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>

#include "engine/loop/Operation.h"

namespace Engine {

class Yield;

/// Something that runs a step at a time. A coroutine that returns `Steps` is one; a class may be one by hand.
class IIterator {
 public:
  virtual ~IIterator() = default;

  /// Runs to the next yield and gives true, or to the end and gives false.
  virtual bool MoveNext() = 0;
  /// What the last step yielded.
  virtual Yield Current() const = 0;
  virtual void Reset() { throw NotSupportedError("this iterator cannot be reset"); }
};

/// A shared reference to an iterator, or null; also the result type of a routine written as a coroutine:
///
///     Steps Door::Open(float delay) {
///       co_yield nullptr;                 // the next frame
///       co_yield WaitForSeconds(delay);
///       co_yield Creak();                 // other steps, run to their end without losing a frame
///       co_yield request->Send();         // an operation, or a routine that was started elsewhere
///     }
///
/// Nothing runs until the first step. Parameters are taken by value, because the routine outlives the call; for
/// the same reason a lambda that captures is never a routine. A member routine keeps its object in memory until it
/// ends. When a routine is dropped early, its locals are destructed.
class Steps {
 public:
  Steps() = default;
  Steps(std::nullptr_t) {}
  template <std::derived_from<IIterator> T>
  Steps(std::shared_ptr<T> iterator) : iterator_(std::move(iterator)) {}

  explicit operator bool() const { return iterator_ != nullptr; }
  bool operator==(const Steps&) const = default;

  /// An exception from the step passes to the caller, and the coroutine has then ended.
  bool MoveNext() const;
  Yield Current() const;
  void Reset() const;

 private:
  std::shared_ptr<IIterator> Iterator() const;

  std::shared_ptr<IIterator> iterator_;
};

/// An object that a routine may yield in place of its steps.
class IStepSource {
 public:
  virtual ~IStepSource() = default;
  virtual Steps AsSteps() = 0;
};

/// Waits in scaled time, and at least until the next frame.
struct WaitForSeconds {
  explicit WaitForSeconds(float seconds) : Seconds(seconds) {}
  float Seconds;
};

/// The same, whatever the time scale.
struct WaitForUnscaledSeconds {
  explicit WaitForUnscaledSeconds(float seconds) : Seconds(seconds) {}
  float Seconds;
};

/// Waits until the frame has been drawn; when it already has, until the next one has.
struct WaitForEndOfFrame {};

/// What a step yields. Anything null means the next frame.
class Yield {
 public:
  enum class Kind { NextFrame, Nested, Seconds, UnscaledSeconds, EndOfFrame, Operation };

  Yield() = default;
  Yield(std::nullptr_t) {}
  Yield(Steps steps) : kind_(steps ? Kind::Nested : Kind::NextFrame), nested_(std::move(steps)) {}
  Yield(WaitForSeconds wait) : kind_(Kind::Seconds), seconds_(wait.Seconds) {}
  Yield(WaitForUnscaledSeconds wait) : kind_(Kind::UnscaledSeconds), seconds_(wait.Seconds) {}
  Yield(WaitForEndOfFrame) : kind_(Kind::EndOfFrame) {}

  template <class T>
    requires std::derived_from<T, IIterator> || std::derived_from<T, IStepSource> || std::derived_from<T, Operation>
  Yield(std::shared_ptr<T> awaited) {
    if (!awaited) return;
    if constexpr (std::derived_from<T, IIterator>) {
      *this = Steps(std::move(awaited));
    } else if constexpr (std::derived_from<T, IStepSource>) {
      *this = static_cast<IStepSource&>(*awaited).AsSteps();
    } else {
      kind_ = Kind::Operation;
      operation_ = std::move(awaited);
    }
  }

  Kind GetKind() const { return kind_; }
  const Steps& Nested() const { return nested_; }
  float Seconds() const { return seconds_; }
  const std::shared_ptr<Operation>& AwaitedOperation() const { return operation_; }

 private:
  Kind kind_ = Kind::NextFrame;
  float seconds_ = 0.0f;
  Steps nested_;
  std::shared_ptr<Operation> operation_;
};

/// The compiler's side of a coroutine that returns `Steps`.
class StepsPromise {
 public:
  StepsPromise() = default;

  /// Receives the object of a member routine, and pins it. (A lambda's closure is not yet a complete type here.)
  template <class Self>
    requires(sizeof(Self) > 0 && std::derived_from<Self, Object>)
  explicit StepsPromise(const Self& self, const auto&...) : pinned_(self.weak_from_this().lock()) {}

  Steps get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  std::suspend_always yield_value(Yield yielded) noexcept {
    current_ = std::move(yielded);
    return {};
  }
  void return_void() noexcept {}
  void unhandled_exception() noexcept { error_ = std::current_exception(); }

 private:
  class Coroutine;

  std::shared_ptr<const Object> pinned_;
  Yield current_;
  std::exception_ptr error_;
};

namespace Detail {

/// The first may be the object of a member routine, or the closure of a lambda.
template <class First = int, class... Rest>
constexpr bool kOutliveTheCall = !std::same_as<First, const std::string&> && (!std::is_reference_v<Rest> && ...);

}  // namespace Detail
}  // namespace Engine

template <class... Parameters>
struct std::coroutine_traits<Engine::Steps, Parameters...> {
  static_assert(Engine::Detail::kOutliveTheCall<Parameters...> && (!std::same_as<Parameters, std::string_view> && ...),
                "a routine outlives its call: take its parameters by value");
  using promise_type = Engine::StepsPromise;
};
