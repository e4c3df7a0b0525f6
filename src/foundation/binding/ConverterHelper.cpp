#include "foundation/binding/ConverterHelper.h"

#include "base/reflection/Type.h"
#include "base/text/NumberText.h"

namespace RQFrame {
namespace {

Value ParseEnumerator(const Type& enumeration, const std::string& text) {
  if (const auto value = enumeration.ParseEnumerator(text)) return *value;
  throw ArgumentError("\"" + text + "\" names no value of " + enumeration.FullName());
}

/// Null unless `type` is one of the listed ones.
template <class First, class... Others>
Value ParseAsOneOf(const Type& type, const std::string& text) {
  if (type == TypeOf<First>()) return Parse<First>(text);
  if constexpr (sizeof...(Others) > 0) return ParseAsOneOf<Others...>(type, text);
  return {};
}

}  // namespace

Value ConverterHelper::ConvertTo(const Type* desiredType, const Value& paramater) {
  if (paramater.IsNull() || !desiredType || paramater.IsA(*desiredType)) return paramater;

  const std::string text = paramater.ToString();
  if (desiredType->Kind() == TypeKind::Enumeration) return ParseEnumerator(*desiredType, text);
  if (desiredType->Kind() == TypeKind::Text) return text;
  return ParseAsOneOf<bool, int32_t, float, int64_t, double, int16_t>(*desiredType, text);
}

}  // namespace RQFrame
