#pragma once

#include <array>
#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "platform/java/JavaRuntime.h"

namespace Engine {

/// A Java object, or Java's null, whose members are reached by name. The last copy to go releases the object.
///
///     const JavaObject storage = JavaClass("android.os.StatFs").New(folder);
///     const int32_t size = storage.Call<int32_t>("getBlockSize");
///
/// Arguments are what `JavaArguments` lists, or a `JavaObject`. A null text comes back as the empty one. What goes
/// wrong in Java is a `JavaError`, and using null is a `NullReferenceError`.
class JavaObject {
 public:
  JavaObject() = default;
  explicit JavaObject(std::shared_ptr<JavaReference> reference) : reference_(std::move(reference)) {}

  explicit operator bool() const { return reference_ != nullptr; }

  template <class Result = void, class... Arguments>
  Result Call(std::string_view method, const Arguments&... arguments) const {
    return FromJava<Result>(Java::Runtime().Call(Target(), method, Pack(arguments...)));
  }

  template <class Result>
  Result Get(std::string_view field) const {
    return FromJava<Result>(Java::Runtime().GetField(Target(), field));
  }

  void Set(std::string_view field, const auto& value) const {
    Java::Runtime().SetField(Target(), field, ToJava(value));
  }

 protected:
  JavaReference& Target() const;

  template <class... Arguments>
  static std::array<Value, sizeof...(Arguments)> Pack(const Arguments&... arguments) {
    return {ToJava(arguments)...};
  }

 private:
  template <class T>
  static Value ToJava(const T& value) {
    if constexpr (std::derived_from<T, JavaObject>) {
      return value.reference_;
    } else {
      return Value::Of(value);
    }
  }

  template <class T>
  static T FromJava(const Value& value) {
    if constexpr (std::same_as<T, JavaObject>) {
      return JavaObject(value.As<std::shared_ptr<JavaReference>>());
    } else if constexpr (std::same_as<T, std::string>) {
      return value.IsNull() ? std::string() : value.As<std::string>();
    } else if constexpr (!std::is_void_v<T>) {
      return value.As<T>();
    }
  }

  std::shared_ptr<JavaReference> reference_;
};

/// A Java class. `Call`, `Get` and `Set` reach its static members.
class JavaClass : public JavaObject {
 public:
  /// `JavaError` when there is no such class, and `NotSupportedError` on every platform but Android.
  explicit JavaClass(std::string_view name);

  JavaObject New(const auto&... arguments) const {
    return JavaObject(Java::Runtime().Construct(Target(), Pack(arguments...)));
  }
};

}  // namespace Engine
