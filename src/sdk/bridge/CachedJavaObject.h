#pragma once

#include <functional>
#include <string_view>

#include "foundation/Vocabulary.h"
#include "platform/java/JavaObject.h"

namespace gd {

/// A Java object that may not exist yet. It is fetched whenever it is needed until it is there, and then kept. Calls
/// that find it missing do nothing. Main thread only.
class CachedJavaObject {
 public:
  /// What the static "getInstance" of a class gives.
  static CachedJavaObject InstanceOf(const char* class_name);
  static CachedJavaObject CurrentActivity();

  /// May be null.
  const JavaObject& Get();

  /// Without the object the result is false, 0 or the empty text.
  template <class Result = void>
  Result Call(std::string_view method, const auto&... arguments) {
    return Get() ? object_.Call<Result>(method, arguments...) : Result();
  }

  template <class Result>
  Result CallOr(Result fallback, std::string_view method, const auto&... arguments) {
    return Get() ? object_.Call<Result>(method, arguments...) : fallback;
  }

  /// Gives the object a new `Listener` through `setter`, unless it has taken one from here before.
  template <class Listener>
  CachedJavaObject& GiveListenerOnce(std::string_view setter) {
    if (!has_taken_listener_ && Get()) {
      object_.Call(setter, New<Listener>());
      has_taken_listener_ = true;
    }
    return *this;
  }

  /// Gives the object a new `Listener` through `setter` whenever its method `test` says that it has none.
  template <class Listener>
  CachedJavaObject& CheckListener(std::string_view test, std::string_view setter) {
    if (Get() && !object_.Call<bool>(test)) object_.Call(setter, New<Listener>());
    return *this;
  }

 private:
  explicit CachedJavaObject(std::function<JavaObject()> fetch) : fetch_(std::move(fetch)) {}

  std::function<JavaObject()> fetch_;
  JavaObject object_;
  bool has_taken_listener_ = false;
};

}  // namespace gd
