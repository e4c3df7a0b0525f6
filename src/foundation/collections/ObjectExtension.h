#pragma once

#include <cstdint>
#include <type_traits>

#include "base/values/Value.h"

/// Any value as an integer: null is 0, a boolean 0 or 1, text is parsed, and a fraction goes to the nearest integer,
/// halves to the even one. Throws `OverflowError`, `FormatError` or `InvalidCastError`.
struct ObjectExtension {
  static int32_t ToInt32(const Engine::Value& value);
  static int64_t ToInt64(const Engine::Value& value);
};

struct ObjectUtils {
  /// Whether a pointer, handle, value or callback is null, or an optional is empty. A destroyed object is not null.
  template <class T>
  static bool IsNull(const T& target) {
    if constexpr (requires { target.IsNull(); }) {
      return target.IsNull();
    } else if constexpr (requires { target.has_value(); }) {
      return !target.has_value();
    } else if constexpr (std::is_convertible_v<std::nullptr_t, T> && std::is_constructible_v<bool, T>) {
      return !target;
    } else {
      return std::is_null_pointer_v<T>;
    }
  }
};
