#pragma once

#include "base/values/Value.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Turns loosely typed values, mostly text from templates and events, into what a member takes.
struct ConverterHelper {
  /// Null, a value that already fits, and any value for a null type pass unchanged. Anything else goes through its text
  /// form into an enumeration, text, bool, int16, int32, int64, float or double, and throws when that text does not
  /// read as one. For any other type the result is null.
  static Value ConvertTo(const Type* desiredType, const Value& paramater);

  template <class T>
  static Value ConvertTo(const Value& paramater) {
    return ConvertTo(&TypeOf<T>(), paramater);
  }
};

}  // namespace RQFrame
