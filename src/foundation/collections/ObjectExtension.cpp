/*
 * Turns a loosely typed value into an integer. The 32-bit form runs the 64-bit one and then
 * narrows its result, so both parse and round alike.
 */
#include "foundation/collections/ObjectExtension.h"

#include <utility>

#include "base/reflection/Type.h"
#include "base/text/NumberText.h"
#include "engine/math/Scalar.h"

using namespace Engine;

namespace {

[[noreturn]] void ThrowOverflow(const Value& value) {
  throw OverflowError(value.ToString() + " is too large or too small for the integer.");
}

}  // namespace

int32_t ObjectExtension::ToInt32(const Value& value) {
  const int64_t number = ToInt64(value);
  if (!std::in_range<int32_t>(number)) ThrowOverflow(value);
  return static_cast<int32_t>(number);
}

int64_t ObjectExtension::ToInt64(const Value& value) {
  if (value.IsNull()) return 0;
  if (const auto* text = value.Peek<std::string>()) return Parse<int64_t>(*text);
  if (value.GetType()->Kind() == TypeKind::Float) {
    const double whole = RoundHalfToEven(value.ToDouble());
    // Written as a negation so that NaN, which fails both comparisons, is refused too. The upper
    // bound is exclusive because 2^63 fits a double but not an int64_t.
    if (!(whole >= -0x1p63 && whole < 0x1p63)) ThrowOverflow(value);
    return static_cast<int64_t>(whole);
  }
  if (value.Is<uint64_t>() && !std::in_range<int64_t>(value.As<uint64_t>())) ThrowOverflow(value);
  return value.ToInt64();
}
